#pragma once
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "model/transaction_history_model.h"
#include "platform/screen_load.h"
#include "ui/page_state.h"

// The first page of the member's transactions, as rows the history screen shows unchanged. A load that
// brings none, or fails, leaves the page Empty.
class TransactionHistoryState : public ScreenLoad<transaction_history_model::TrasactionHistoryModel> {
    Q_OBJECT
    QML_ELEMENT
    // Said again here: the views' tools cannot see LoadState's, which belongs to no QML module.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Each row: picture, method, date, credit ("K€ " + total) and peso ("₱ " + payment) texts.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
public:
    explicit TransactionHistoryState(QObject *parent = nullptr);

    Q_INVOKABLE void start() { load(); }

    QVariantList rows() const;
    ui::PageState pageState() const { return loading() ? ui::PageState::Loading : ui::listed(rows().size()); }
};
