/*
 * Binds the property list's address and JSON reader to a list controller, and shares that
 * controller through the registry for as long as the sign-in token stays the same.
 */
#include "properties/property_controller.h"

#include "platform/controller_registry.h"
#include "platform/my_prefs.h"

namespace properties {

MyPropertyServices::MyPropertyServices()
        : RecordService<property_model::MyPropertyModel>(QStringLiteral("/my-properties?keyword="),
                                                         &property_model::myPropertyModelFromJson)
{}

MyPropertyController::MyPropertyController()
        : ListController<property_model::MyPropertyModel, MyPropertyServices>(MyPropertyServices()),
          m_signIn(MyPrefs::getToken())
{}

MyPropertyController *MyPropertyController::obtain()
{
    // The token read at construction decides: a match reuses the shared list, while a different
    // token or an empty registry leads to a new controller that put() registers.
    MyPropertyController *existing = ControllerRegistry::find<MyPropertyController>();
    if (existing && existing->m_signIn == MyPrefs::getToken())
        return existing;
    return ControllerRegistry::put(std::make_unique<MyPropertyController>());
}

}  // namespace properties
