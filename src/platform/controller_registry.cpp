#include "platform/controller_registry.h"

#include <QCoreApplication>
#include <QPointer>
#include <unordered_map>

namespace {
// Controllers are children of one holder that belongs to the application object, so they go before
// the event loop's machinery does, not at static destruction.
struct Registry {
    QPointer<QObject> holder;
    std::unordered_map<std::type_index, QPointer<QObject>> controllers;
};

Registry &registry()
{
    static Registry r;
    return r;
}
}  // namespace

QObject *ControllerRegistry::lookup(std::type_index type)
{
    auto &map = registry().controllers;
    const auto it = map.find(type);
    return it == map.end() ? nullptr : it->second.data();
}

void ControllerRegistry::store(std::type_index type, QObject *controller)
{
    Registry &r = registry();
    if (!r.holder)
        r.holder = new QObject(QCoreApplication::instance());
    QPointer<QObject> &slot = r.controllers[type];
    if (slot && slot != controller)
        delete slot.data();
    controller->setParent(r.holder);
    slot = controller;
}

void ControllerRegistry::clear()
{
    Registry &r = registry();
    for (auto &[type, controller] : r.controllers)
        delete controller.data();
    r.controllers.clear();
}

void ControllerRegistry::resetRecords()
{
    for (auto &[type, controller] : registry().controllers)
        if (auto *held = dynamic_cast<MemberHeld *>(controller.data()))
            held->resetRecord();
}
