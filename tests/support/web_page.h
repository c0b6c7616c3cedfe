#pragma once
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "item_search.h"
#include "wait.h"

namespace test_support {

// The web view of the payment page on top. The payment site lies outside the app, so the journey reads
// and presses it through the page's own script, as its visitor's browser would.
class WebPage {
public:
    WebPage()
    {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (auto *quick = qobject_cast<QQuickWindow *>(window))
                m_view = driver::findItemOfClass(quick->contentItem(), "QQuickWebEngineView");
    }
    explicit operator bool() const { return m_view != nullptr; }

    // The page's visible text, read back through its title.
    QString text()
    {
        run(QStringLiteral("document.title = '#' + (document.body ? document.body.innerText : '')"));
        QString title;
        test_support::waitUntil(
            [&] {
                title = m_view->property("title").toString();
                return title.startsWith(QLatin1Char('#'));
            },
            5000);
        return title.mid(1);
    }
    void run(const QString &script) { QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, script)); }
    bool loading() const { return m_view->property("loading").toBool(); }
    QObject *view() const { return m_view; }

private:
    QPointer<QQuickItem> m_view;
};

}  // namespace test_support
