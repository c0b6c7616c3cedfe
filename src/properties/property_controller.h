#pragma once
#include "model/property_model.h"
#include "platform/list_controller.h"

namespace properties {

// The agent's properties: one authorised GET that always carries the empty keyword.
class MyPropertyServices : public RecordService<property_model::MyPropertyModel> {
public:
    MyPropertyServices();
};

// Held in the controller registry, so the Property tab and the side menu's page share one list.
class MyPropertyController : public ListController<property_model::MyPropertyModel, MyPropertyServices> {
public:
    MyPropertyController();
    // The registered controller, replaced by a fresh one when another sign-in holds the token, so one
    // member never sees the previous member's properties. The screen that registers it makes its first
    // load when it starts, so a first visit asks the server once.
    static MyPropertyController *obtain();

private:
    QString m_signIn;  // the token of the sign-in this list belongs to
};

}  // namespace properties
