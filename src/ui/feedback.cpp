/*
 * Holds one overlay flag and the last toast for the run; shows are not counted, so one dismiss
 * ends several.
 */
#include "ui/feedback.h"

#include <QQmlEngine>

namespace ui {

Feedback *Feedback::create(QQmlEngine *, QJSEngine *)
{
    // CppOwnership keeps a QML engine from deleting the instance C++ still uses.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

Feedback *Feedback::instance()
{
    static Feedback *feedback = new Feedback;
    return feedback;
}

void Feedback::showOverlay()
{
    if (m_overlay)
        return;
    m_overlay = true;
    emit overlayVisibleChanged();
}

void Feedback::dismissOverlay()
{
    if (!m_overlay)
        return;
    m_overlay = false;
    emit overlayVisibleChanged();
}

void Feedback::toast(const QString &text)
{
    m_lastToast = text;
    emit toastRequested(text);
}

}  // namespace ui
