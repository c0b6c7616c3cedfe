/*
 * Follows one record page from request to answer. start() and retry() call the derived class's
 * load(), whose answer returns through show() or failed(), and pageState() is worked out from what
 * those leave. badgeTapped() reloads after the payment page closes, with m_quiet set so that a
 * failure then keeps the page.
 */
#include "ui/details_page_state.h"

#include <QPointer>
#include <utility>

#include "platform/diagnostics.h"
#include "ui/navigator.h"
#include "ui/order_texts.h"

namespace ui {

namespace texts = order_texts;

PageState DetailsPageState::pageState() const
{
    // Before the first answer there is no page either, and m_ended keeps that from reading as
    // Failed.
    if (loading() || !m_ended)
        return PageState::Loading;
    return m_page ? PageState::Shown : PageState::Failed;
}

void DetailsPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    load(LoadMode::Spinner);
}

void DetailsPageState::retry()
{
    if (!m_started || loading() || m_page)
        return;
    m_reason.clear();
    load(LoadMode::Spinner);
}

void DetailsPageState::show(std::optional<OrderPage> page, const QString &paymentId)
{
    m_quiet = false;
    m_page = std::move(page);
    m_lines.setRows(m_page ? m_page->lines : std::vector<OrderPageLine>{});
    m_paymentId = paymentId;
    m_reason = m_page ? QString() : texts::noRecord().arg(m_noun);
    m_ended = true;
}

void DetailsPageState::failed(const LoadError &error)
{
    // The flag is cleared whatever the outcome, so it covers one load only.
    const bool keepPage = std::exchange(m_quiet, false) && m_page;
    diag(QStringLiteral("Details not loaded: ") + error.text());
    if (keepPage)
        return;
    m_page.reset();
    m_lines.setRows({});
    m_ended = true;
    switch (error.kind) {
    case LoadError::Network: m_reason = texts::noAnswer().arg(m_noun); break;
    case LoadError::Status: m_reason = texts::refused().arg(m_noun, QString::number(error.status)); break;
    case LoadError::Decode: m_reason = texts::unreadable().arg(m_noun); break;
    }
}

void DetailsPageState::badgeTapped()
{
    if (!payable() || m_paymentId.isEmpty())
        return;
    ui::Navigator::instance()->push(
        ui::routes::WebviewPaymentScreen,
        {{QStringLiteral("paymentId"), m_paymentId}, {QStringLiteral("paymentType"), QStringLiteral("order")}},
        [self = QPointer<DetailsPageState>(this)](const QVariant &) {
            // The page's state may be destroyed while the payment page is open.
            if (!self)
                return;
            self->m_quiet = true;
            self->load(LoadMode::Quiet);
        });
}

}  // namespace ui
