#pragma once
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ui {

// English or Filipino, for every text the app itself writes: the member's choice on this device (System,
// English, Filipino), where System follows the desktop's language. English is the texts as written, so
// it loads nothing; Filipino installs the embedded translation. A change retranslates the views' bindings
// in place, so the pages open and what is typed in them stay.
class Language : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Choice choice READ choice WRITE setChoice NOTIFY choiceChanged)
    Q_PROPERTY(bool filipino READ filipino NOTIFY filipinoChanged)
public:
    enum Choice { System, English, Filipino };
    Q_ENUM(Choice)

    static Language *instance();
    static Language *create(QQmlEngine *, QJSEngine *);

    // Whether the desktop's own language settings, in the order gettext reads them, name Filipino
    // ("fil", or Tagalog, "tl", which Filipino is based on).
    static bool desktopAsksFilipino(const QByteArray &language, const QByteArray &lcAll, const QByteArray &lcMessages,
                                    const QByteArray &lang);

    Choice choice() const { return m_choice; }
    void setChoice(Choice choice);
    bool filipino() const { return m_choice == Filipino || (m_choice == System && m_desktopFilipino); }

    // Reads the device's choice, installs the translation it asks for, and retranslates this engine on later
    // changes. Start-up calls it before the root loads, so the first frame is already in the member's language.
    void attach(QQmlEngine *engine);
    // Reads the device's stored choice again (tests that start the app twice in one process).
    void reloadStored();

signals:
    void choiceChanged();
    void filipinoChanged();

private:
    explicit Language(QObject *parent = nullptr);
    void apply();

    QTranslator m_translator;
    QPointer<QQmlEngine> m_engine;
    Choice m_choice = System;
    bool m_desktopFilipino = false;
    bool m_installed = false;
};

}  // namespace ui
