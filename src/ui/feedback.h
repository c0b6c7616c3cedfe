#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <QString>

namespace ui {

// The application-wide loading overlay and toasts, shown from anywhere: screen states call it, the
// root view draws it above every page.
class Feedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY overlayVisibleChanged)
public:
    static Feedback *instance();
    static Feedback *create(QQmlEngine *, QJSEngine *);

    bool overlayVisible() const { return m_overlay; }
    Q_INVOKABLE void showOverlay();
    Q_INVOKABLE void dismissOverlay();
    Q_INVOKABLE void toast(const QString &text);

    QString lastToast() const { return m_lastToast; }

signals:
    void overlayVisibleChanged();
    void toastRequested(const QString &text);

private:
    Feedback() = default;  // one per run: QML and C++ reach it through instance()

    bool m_overlay = false;
    QString m_lastToast;
};

}  // namespace ui
