#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"

namespace catalog {

// The outcome flags every catalog page shows beside its spinner: a record arrived; the server refused
// (the member is asked to sign in); no record came for another reason (no answer, a body that does not
// decode), which offers "Try again". Pages' states name it as catalog::CatalogLoad: Qt 6.4's type
// registrar finds a base class for the views' tools only by its qualified name.
class CatalogLoad : public LoadState {
    Q_OBJECT
    QML_ANONYMOUS
    // Said again here because LoadState belongs to no QML module, so the views' tools could not see it.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool refused READ refused NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
public:
    explicit CatalogLoad(QObject *parent = nullptr) : LoadState(true, parent) {}
    bool loaded() const { return m_loaded; }
    bool refused() const { return !m_loaded && m_refused; }
    bool failed() const { return !m_loaded && m_failed; }

protected:
    template <class Model>
    void load(const QString &path, DecodeFunction<Model> decode, std::function<void(const Model &)> show)
    {
        fetchRecord<Model>(
            path, this, std::move(decode),
            [this, show = std::move(show)](Model record) {
                show(record);
                m_loaded = true;
            },
            [this](const LoadError &error) {
                m_refused = error.kind == LoadError::Status;
                m_failed = !m_refused;
            });
    }

private:
    bool m_loaded = false;
    bool m_refused = false;
    bool m_failed = false;
};

}  // namespace catalog
