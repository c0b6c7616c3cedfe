/*
 * Presents the member's wallet from a profile request made through the base class. start() notes
 * the stored member id and begins the load; the text getters then derive their values from the
 * record, showing a wait text while loading. The remaining actions hand over to the navigator, and
 * cash-in takes along the noted id, so start() has to run first.
 */
#include "wallet/wallet_screen_state.h"

#include <QCoreApplication>

#include "core/display.h"
#include "platform/my_prefs.h"
#include "platform/qstring_text.h"
#include "ui/navigator.h"

using qstring_text::q;

namespace {
QString pleaseWait()
{
    return QCoreApplication::translate("wallet", "Please Wait...");
}
}  // namespace

WalletScreenState::WalletScreenState(QObject *parent)
        : ScreenLoad(QStringLiteral("/profile"), &profile_model::profileModelFromJson, parent)
{}

void WalletScreenState::start()
{
    m_memberId = MyPrefs::getid();
    load();
}

const profile_model::Profile *WalletScreenState::profile() const
{
    // Points into the base class's record, so fetch it afresh and do not keep it across a load.
    return record() && record()->profile ? &*record()->profile : nullptr;
}

bool WalletScreenState::waiting() const
{
    // An answer without a profile, or no answer at all, still ends the wait: the page then shows
    // empty names and a zero balance rather than spinning for good.
    return !profile() && !record() && !lastError();
}

QString WalletScreenState::accountNumber() const
{
    // Tested before the profile, so a reload shows the wait text even if an earlier record is
    // still held.
    if (loading())
        return pleaseWait();
    return profile() ? q(profile()->account_number_with_space) : QString();
}

QString WalletScreenState::fullName() const
{
    if (loading())
        return pleaseWait();
    if (!profile())
        return QString();
    return q(profile()->first_name.value_or(std::string()) + " " + profile()->last_name.value_or(std::string()));
}

QString WalletScreenState::balance() const
{
    if (loading())
        return pleaseWait();
    const std::optional<std::string> balance = profile() ? profile()->available_balance : std::nullopt;
    return q(core::credit(balance.value_or("0.00")));
}

void WalletScreenState::cashIn() const
{
    ui::Navigator::instance()->push(ui::routes::CashInWebPaymnet, {{QStringLiteral("memberId"), m_memberId}});
}

void WalletScreenState::openHistory() const
{
    ui::Navigator::instance()->push(ui::routes::TransactionHistory);
}

void WalletScreenState::backToHome() const
{
    ui::Navigator::instance()->showFreshHome();
}
