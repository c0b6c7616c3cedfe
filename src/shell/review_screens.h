#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

// Named screens for reviews and screenshots (--screen NAME): each one is reached the way a member
// reaches it, signing in with a sample member of the demo server where the screen needs it.
class ReviewScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ReviewScreens(QObject *parent = nullptr);
    static QStringList names();
    // Returns false for an unknown name.
    Q_INVOKABLE bool open(const QString &name);

private:
    void signInThen(const QString &email, std::function<void()> then);
};
