#pragma once
#include <QAbstractListModel>
#include <QHash>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <vector>

namespace messaging {

// One conversation, reduced to the texts its row and its Recent item show.
struct ConversationRow {
    QString id;  // decimal text of `id` ("" when absent)
    std::optional<QString> title;
    QString subTitle;
    QString lastMessage;    // plain text of `last_message`
    QString formattedDate;  // `formatted_last_message_date` as it came
    QString updatedAtJm;    // `updated_at` as hours and minutes ("" when absent)
    bool seen = false;      // `seen` == 1
    QString pictureUrl;     // "" means the placeholder

    bool operator==(const ConversationRow &) const = default;
};

// One answer's rows, made where the answer is read (away from the interface thread) and shared by the
// lists that show them. Matching two answers' rows reads only the digests worked out here with the
// rows, never their texts, so that it stays cheap for a long list: a digest of each id, and one of
// everything each row shows.
struct ConversationRowSet {
    explicit ConversationRowSet(std::vector<ConversationRow> rows = {});
    std::vector<ConversationRow> rows;
    std::vector<size_t> idDigests;
    std::vector<size_t> shownDigests;
    QHash<size_t, int> rowOfId;  // id digest -> row; complete only when idsUnique
    bool idsUnique = true;       // every row has an id, and a digest, of its own
};
using ConversationRows = std::shared_ptr<const ConversationRowSet>;

// The conversation rows of the chat tab. The "Messages" list filters by the keyword and switches to
// the search form while one is set; the "Recent" strip ignores the keyword.
class ConversationListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat tab")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY countChanged)
public:
    enum Role {
        ConversationIdRole = Qt::UserRole + 1,
        TitleRole,
        SubTitleRole,
        ShowSubTitleRole,
        LastMessageRole,
        TrailingRole,
        PictureRole,  // the image URL or the placeholder asset
        HasPictureRole,
        UnreadRole,      // the member has not seen the last message
        SearchModeRole,  // a keyword is set: the row shows the search form
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    static inline const QString placeholder = QStringLiteral("qrc:/assets/images/fd.gif");

    ConversationListModel(bool followsKeyword, QObject *parent = nullptr);

    // A new answer for the list. Rows are matched by conversation id and updated in place (moved,
    // inserted, removed and changed, neighbours together), so a live reload keeps the view's scroll
    // position and the focus of whatever the member is using. Ids that are missing or repeated, or a
    // change of more than a few dozen separate steps (a wholesale new list, where the place would mean
    // little), fall back to one reset: a long list is never filled row by row.
    void setRows(ConversationRows rows);
    void setRows(std::vector<ConversationRow> rows)
    {
        setRows(std::make_shared<const ConversationRowSet>(std::move(rows)));
    }
    void setKeyword(const QString &keyword);
    bool searchMode() const { return m_followsKeyword && !m_keyword.isEmpty(); }

    // What the thread is opened with from this row: {conversationId, name, picture, subtitle}.
    Q_INVOKABLE QVariantMap threadArgs(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void refilter();
    void fillShown();
    // The lower-cased titles of m_rows, worked out when a keyword first needs them.
    const std::vector<QString> &lowerTitles();
    std::vector<int> visibleOf(const std::vector<ConversationRow> &rows, const std::vector<QString> &lowerTitles) const;
    // False, having changed nothing, when the rows cannot be matched or the change has too many steps.
    bool updateInPlace(const ConversationRows &rows);

    bool m_followsKeyword;
    QString m_keyword;  // lower-cased
    ConversationRows m_rows;
    std::vector<QString> m_lowerTitles;            // empty until needed
    std::vector<const ConversationRow *> m_shown;  // the rows the view reads (in m_rows), in view order
};

}  // namespace messaging
