#pragma once
#include <QObject>
#include <memory>
#include <type_traits>
#include <typeindex>

// What a registered controller keeps of the signed-in member; it forgets it when resetRecords() asks.
class MemberHeld {
public:
    virtual void resetRecord() = 0;

protected:
    ~MemberHeld() = default;
};

// The application-wide registry of list controllers, one per type. A screen asks for its controller
// type and registers one when none is registered yet; later screens reuse it. Registered controllers
// live until clear() or the end of the application.
class ControllerRegistry {
public:
    template <class T>
    static T *find()
    {
        static_assert(std::is_base_of_v<QObject, T>);
        return static_cast<T *>(lookup(typeid(T)));
    }

    // Registers `controller`, replacing (and deleting) any earlier one of the same type.
    template <class T>
    static T *put(std::unique_ptr<T> controller)
    {
        static_assert(std::is_base_of_v<QObject, T>);
        T *raw = controller.release();
        store(typeid(T), raw);
        return raw;
    }

    // The registered controller of type T, made with `make()` when none is registered.
    template <class T, class Make>
    static T *findOrPut(Make make)
    {
        if (T *existing = find<T>())
            return existing;
        return put<T>(make());
    }

    static void clear();
    // Every registered controller forgets what it keeps of the member; the controllers stay, since pages
    // on their way out may still hold them.
    static void resetRecords();

private:
    static QObject *lookup(std::type_index type);
    static void store(std::type_index type, QObject *controller);
};
