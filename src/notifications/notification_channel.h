#pragma once

namespace notifications {

// The app's one notification channel. Its id and name stay fixed: platforms that keep channels identify
// the member's own settings for it by them.
inline constexpr auto channelId = "high_importance_channel";
inline constexpr auto channelName = "High Importance Notifications";
inline constexpr int channelImportance = 4;  // high
inline constexpr bool channelSound = true;

}  // namespace notifications
