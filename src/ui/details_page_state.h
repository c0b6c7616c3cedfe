#pragma once
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "platform/screen_load.h"
#include "ui/display_rows.h"
#include "ui/order_page.h"
#include "ui/page_state.h"

namespace ui {

// What every order and invoice details page holds: one load when it starts, then the page is Shown, or
// Failed with a one-line `reason` when no record came (the member may ask again). Pages derive from
// it with their own path, record and badge rule, and all share one body.
class DetailsPageState : public LoadState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the order and invoice pages' states derive from it")
    Q_PROPERTY(ui::page_state::Value pageState READ pageState NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString productCount READ productCount NOTIFY changed)
    Q_PROPERTY(QString payment READ payment NOTIFY changed)
    Q_PROPERTY(bool paid READ paid NOTIFY changed)
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(bool payable READ payable NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(ui::RowsModel *lines READ lines CONSTANT)
    Q_PROPERTY(QString totalAmount READ totalAmount NOTIFY changed)
    Q_PROPERTY(QString discount READ discount NOTIFY changed)
    Q_PROPERTY(QString payableAmount READ payableAmount NOTIFY changed)
    Q_PROPERTY(QString paidAmount READ paidAmount NOTIFY changed)
public:
    PageState pageState() const;
    QString reason() const { return m_reason; }
    QString title() const { return m_page ? m_page->title : QString(); }
    QString date() const { return m_page ? m_page->date : QString(); }
    QString productCount() const { return m_page ? m_page->productCount : QString(); }
    QString payment() const { return m_page ? m_page->payment : QString(); }
    bool paid() const { return m_page && m_page->paid; }
    QString badge() const { return m_page ? m_page->badge : QString(); }
    bool payable() const { return m_page && m_page->payable; }
    QString statusText() const { return m_page ? m_page->statusText : QString(); }
    DisplayRows<OrderPageLine> *lines() { return &m_lines; }
    QString totalAmount() const { return m_page ? m_page->totalAmount : QString(); }
    QString discount() const { return m_page ? m_page->discount : QString(); }
    QString payableAmount() const { return m_page ? m_page->payableAmount : QString(); }
    QString paidAmount() const { return m_page ? m_page->paidAmount : QString(); }

    // The one load of a page; a second start asks nothing more.
    Q_INVOKABLE void start();
    // After a failed load: the member asks again.
    Q_INVOKABLE void retry();
    // A payable badge opens the payment page for the record; any other badge does nothing. Coming back
    // from the payment page loads the record again, quietly: what was paid there shows at once.
    Q_INVOKABLE void badgeTapped();

protected:
    // `noun` names the record in the reasons: "order", "invoice".
    DetailsPageState(QString noun, QObject *parent) : LoadState(parent), m_noun(std::move(noun)) {}

    // Sends the page's request, with the spinner or quietly; its answer ends in show() or failed().
    virtual void load(LoadMode mode) = 0;
    // A decoded answer; without a page (no record in it) the page says so. `paymentId` is what the
    // payment page is opened with.
    void show(std::optional<OrderPage> page, const QString &paymentId);
    void failed(const LoadError &error);

private:
    QString m_noun;
    bool m_started = false;
    bool m_ended = false;
    bool m_quiet = false;  // a quiet load runs: a failure keeps the page shown
    std::optional<OrderPage> m_page;
    QString m_paymentId;
    QString m_reason;
    DisplayRows<OrderPageLine> m_lines{{{"picture", &OrderPageLine::picture},
                                        {"above", &OrderPageLine::above},
                                        {"name", &OrderPageLine::name},
                                        {"under", &OrderPageLine::under},
                                        {"quantity", &OrderPageLine::quantity},
                                        {"total", &OrderPageLine::total}}};
};

}  // namespace ui
