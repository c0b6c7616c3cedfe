#pragma once
#include "notifications/tapped_payloads.h"

// The local notification service's set-up and the stream of payloads of the notifications the member
// opens.
class NotificationApi {
public:
    // Readies the service; a notification opened later (or the one that started this run) hands its
    // payload to onNotification(). Returns at once.
    static void init();
    static notifications::TappedPayloads &onNotification();
};
