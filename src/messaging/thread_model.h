#pragma once
#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "messaging/inquiry_rules.h"
#include "messaging/thread_message.h"

namespace messaging {

// The bubbles of one thread, display-ready: which are mine, their texts, kinds and actions.
class ThreadModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a thread")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // a BubbleKind
        MineRole,
        TextRole,  // plain text, or the deleted notice
        DeletedRole,
        DateRole,
        BodyRole,  // HTML as received (what Copy puts on the clipboard)
        MessageIdRole,
        ShowClickHereRole,
        ShowCreateInvoiceRole,
        InquiryIdRole,
        HasInvoiceRole,
        InvoiceIdRole,
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    explicit ThreadModel(QObject *parent = nullptr);

    // Who reads the thread: decides mine, "Create Invoice" and what an inquiry request looks like.
    void setContext(const QString &conversationId, const QString &memberId, const QString &userType);
    void setMessages(std::vector<ThreadMessage> messages);
    void prepend(const ThreadMessage &message);
    void clear();

    int count() const { return int(m_rows.size()); }
    const ThreadMessage *at(int row) const;
    bool isMine(int row) const;

    // The deletion choices for a message: each {label, deleteType}.
    Q_INVOKABLE QVariantList deleteChoices(int row) const;
    // What the Copy/Delete sheet acts on, taken when it opens: {messageId, body, mine, choices}. Rows
    // move under an open sheet (a removal, a live message), the message it was opened for does not.
    Q_INVOKABLE QVariantMap actionTarget(int row) const;
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    // Plain text and kind are worked out when a row is first drawn: a long thread shows its first
    // frame without parsing every body.
    struct Row {
        ThreadMessage message;
        mutable std::optional<QString> plain{};
        mutable BubbleKind kind = BubbleKind::Ordinary;
        mutable bool classified = false;
    };
    const Row &classified(int row) const;
    void reclassify();

    std::vector<Row> m_rows;
    QString m_conversationId, m_memberId, m_requestPlain;
    bool m_provider = false;
};

}  // namespace messaging
