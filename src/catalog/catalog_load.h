#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "platform/screen_load.h"
#include "ui/page_state.h"

namespace catalog {

// The outcome every catalog page shows beside its spinner: a record arrived; the server refused (a list
// asks the member to sign in); no record came for another reason (no answer, a body that does not
// decode), which offers "Try again". Pages' states name it as catalog::CatalogLoad: Qt 6.4's type
// registrar finds a base class for the views' tools only by its qualified name.
class CatalogLoad : public LoadState {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
public:
    explicit CatalogLoad(QObject *parent = nullptr) : LoadState(true, parent) {}
    ui::PageState pageState() const
    {
        if (loading())
            return ui::PageState::Loading;
        if (m_loaded)
            return shownRows() ? ui::listed(*shownRows()) : ui::PageState::Shown;
        // A page of one record offers "Try again" for a refusal as well.
        return m_refused && shownRows() ? ui::PageState::SignIn : ui::PageState::Failed;
    }

protected:
    // How many rows a list page has; a page of one record has none.
    virtual std::optional<qsizetype> shownRows() const { return std::nullopt; }

    template <class Model>
    void load(const QString &path, DecodeFunction<Model> decode, std::function<void(const Model &)> show)
    {
        fetchRecord<Model>(
            path, this, std::move(decode),
            [this, show = std::move(show)](Model record) {
                show(record);
                m_loaded = true;
            },
            [this](const LoadError &error) { m_refused = error.kind == LoadError::Status; });
    }

private:
    bool m_loaded = false;
    bool m_refused = false;  // the last load's answer was another status than 200
};

}  // namespace catalog
