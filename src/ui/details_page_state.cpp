#include "ui/details_page_state.h"

#include "platform/diagnostics.h"
#include "ui/navigator.h"
#include "ui/order_texts.h"

namespace ui {

namespace texts = order_texts;

QString DetailsPageState::view() const
{
    if (loading() || !m_ended)
        return QStringLiteral("loading");
    return m_page ? QStringLiteral("page") : QStringLiteral("failed");
}

void DetailsPageState::start()
{
    if (m_started)
        return;
    m_started = true;
    load();
}

void DetailsPageState::retry()
{
    if (!m_started || loading() || m_page)
        return;
    m_reason.clear();
    load();
}

void DetailsPageState::show(std::optional<OrderPage> page, const QString &paymentId)
{
    m_page = std::move(page);
    m_paymentId = paymentId;
    m_reason = m_page ? QString() : texts::noRecord.arg(m_noun);
    m_ended = true;
}

void DetailsPageState::failed(const LoadError &error)
{
    m_page.reset();
    m_ended = true;
    switch (error.kind) {
    case LoadError::Network: m_reason = texts::noAnswer.arg(m_noun); break;
    case LoadError::Status: m_reason = texts::refused.arg(m_noun, QString::number(error.status)); break;
    case LoadError::Decode: m_reason = texts::unreadable.arg(m_noun); break;
    }
    diag(QStringLiteral("Details not loaded: ") + error.text());
}

void DetailsPageState::badgeTapped()
{
    if (!payable() || m_paymentId.isEmpty())
        return;
    ui::Navigator::instance()->push(
        QStringLiteral("WebviewPaymentScreen"),
        {{QStringLiteral("paymentId"), m_paymentId}, {QStringLiteral("paymentType"), QStringLiteral("order")}});
}

}  // namespace ui
