#pragma once
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace messaging {

// The emoji picker under a thread: emoji by category, opening on the recently used ones. Recents are
// kept for the run (at most 28, newest first), shared by every thread.
class EmojiPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(QStringList categoryIcons READ categoryIcons CONSTANT)
    Q_PROPERTY(int currentCategory READ currentCategory WRITE setCurrentCategory NOTIFY changed)
    Q_PROPERTY(QStringList emojis READ emojis NOTIFY changed)
    Q_PROPERTY(bool showNoRecents READ showNoRecents NOTIFY changed)
    Q_PROPERTY(QString noRecentsText READ noRecentsText CONSTANT)
public:
    static constexpr int maxRecents = 28;

    explicit EmojiPanelModel(QObject *parent = nullptr);

    QStringList categories() const;
    QStringList categoryIcons() const;
    int currentCategory() const { return m_current; }
    void setCurrentCategory(int index);
    QStringList emojis() const;
    bool showNoRecents() const { return m_current == 0 && recents().isEmpty(); }
    QString noRecentsText() const;

    // Remembers a picked emoji as the most recent one.
    Q_INVOKABLE void picked(const QString &emoji);
    // Shows the recents again, as each opening of the panel does.
    Q_INVOKABLE void reset();

    static QStringList recents();
    static void clearRecents();

signals:
    void changed();

private:
    int m_current = 0;
};

}  // namespace messaging
