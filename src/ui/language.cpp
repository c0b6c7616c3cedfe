#include "ui/language.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include "platform/device_settings.h"

namespace ui {
namespace {
// Stored texts: fixed, so a newer build reads what an older one kept.
const QString choiceKey = QStringLiteral("language");
const QString translationFile = QStringLiteral(":/i18n/kolvane_fil.qm");

Language::Choice storedChoice()
{
    const QString text = DeviceSettings::get(choiceKey);
    if (text == QLatin1String("en"))
        return Language::English;
    if (text == QLatin1String("fil"))
        return Language::Filipino;
    return Language::System;
}

// "fil_PH.UTF-8", "tl", "fil@latin": the language is what comes before the territory, codeset or modifier.
bool namesFilipino(const QByteArray &locale)
{
    QByteArray code = locale;
    for (const char end : {'_', '.', '@'}) {
        const qsizetype at = code.indexOf(end);
        if (at >= 0)
            code.truncate(at);
    }
    return code == "fil" || code == "tl";
}
}  // namespace

bool Language::desktopAsksFilipino(const QByteArray &language, const QByteArray &lcAll, const QByteArray &lcMessages,
                                   const QByteArray &lang)
{
    // LANGUAGE is a list of preferences; its first one that is set decides, as the desktop's own
    // programs read it.
    for (const QByteArray &entry : language.split(':')) {
        if (!entry.isEmpty())
            return namesFilipino(entry);
    }
    for (const QByteArray &locale : {lcAll, lcMessages, lang}) {
        if (!locale.isEmpty())
            return namesFilipino(locale);
    }
    return false;
}

Language *Language::instance()
{
    static Language *language = new Language;
    return language;
}

Language *Language::create(QQmlEngine *, QJSEngine *)
{
    Language *language = instance();
    QQmlEngine::setObjectOwnership(language, QQmlEngine::CppOwnership);
    return language;
}

Language::Language(QObject *parent) : QObject(parent)
{
    m_desktopFilipino =
        desktopAsksFilipino(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
    m_choice = storedChoice();
}

void Language::attach(QQmlEngine *engine)
{
    m_engine = engine;
    // A root loading is the app starting: the choice as the device holds it now.
    reloadStored();
    apply();
}

void Language::reloadStored()
{
    const bool wasFilipino = filipino();
    const Choice choice = storedChoice();
    if (choice == m_choice)
        return;
    m_choice = choice;
    emit choiceChanged();
    if (filipino() != wasFilipino) {
        apply();
        emit filipinoChanged();
    }
}

void Language::setChoice(Choice choice)
{
    if (choice == m_choice)
        return;
    const bool wasFilipino = filipino();
    m_choice = choice;
    DeviceSettings::set(choiceKey, choice == English    ? QStringLiteral("en")
                                   : choice == Filipino ? QStringLiteral("fil")
                                                        : QString());
    emit choiceChanged();
    if (filipino() != wasFilipino) {
        apply();
        emit filipinoChanged();
    }
}

void Language::apply()
{
    const bool wanted = filipino();
    if (wanted == m_installed)
        return;
    if (wanted) {
        if (!m_translator.load(translationFile)) {
            qWarning("The Filipino translation is missing from the build; the texts stay in English.");
            return;
        }
        QCoreApplication::installTranslator(&m_translator);
    } else {
        QCoreApplication::removeTranslator(&m_translator);
    }
    m_installed = wanted;
    if (m_engine)
        m_engine->retranslate();
}

}  // namespace ui
