#pragma once
#include "engine/core/Assert.h"
#include "engine/core/Template.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Scene;

// Everything the engine keeps beyond a single scene, in one documented
// place: the live scenes and the active one, the templates by resource path,
// and the services kept for a whole session (the loaded fonts and their glyph
// atlas, the registry of live tween systems, and whatever the game keeps
// there: its event bus, its profile). The static façades (Scene::active,
// Time, Resources, Font::regular, ...) all read the current context.
//
// There is always a current context: the process default, made on first use
// and kept until the process ends. A test makes its own (ScopedEngineContext)
// to start from a fresh engine and game state, and gets the previous one back
// when it ends; nothing needs resetting by hand.
//
// Process-wide on purpose, outside every context: the object registry behind
// Ref (a Ref reads null wherever it is read), the log and its captures, the
// one seeded random source, the input devices, the current render backend
// and the pool of routine frames (plain memory).
//
// The engine runs on one thread; none of this is locked.
class EngineContext {
public:
    EngineContext();
    // Services die in the reverse order of their making. Every scene made in
    // this context must be gone first.
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static EngineContext& current() { return _current ? *_current : makeDefaultCurrent(); }
    // Makes `context` current (null: the process default) and returns the
    // context that was current before.
    static EngineContext* makeCurrent(EngineContext* context);

    // The scene templates and services create objects in: the most recently
    // made live scene of this context, unless another was made active.
    Scene* activeScene() const { return _activeScene; }

    using TemplateMap = std::map<std::string, std::unique_ptr<Template>, std::less<>>;
    TemplateMap& templates() { return _templates; }

    // The context's one T, default-made on first use; it lives as long as
    // the context. A T made while another is being made (its constructor
    // asks for it) is made first and dies last.
    // A lookup is an index into an array: cheap enough for every event raised.
    template <class T>
    T& service() {
        if (T* found = findService<T>()) return *found;
        return adoptService(std::make_unique<T>());
    }
    // Makes `made` the context's T, for a T that makes itself (a private
    // constructor). There must be no T yet.
    template <class T>
    T& adoptService(std::unique_ptr<T> made) {
        ENG_ASSERT(!findService<T>(), "a context holds one service of each type");
        T& adopted = *made;
        const std::size_t id = serviceId<T>();
        if (_byId.size() <= id) _byId.resize(id + 1, nullptr);
        _byId[id] = made.get();
        _services.push_back({id, std::make_unique<Holder<T>>(std::move(made))});
        return adopted;
    }
    // Destroys the context's T now (nothing when there is none); the next
    // service<T>() makes a new one. Services made after it stay.
    template <class T>
    void releaseService() {
        const std::size_t id = serviceId<T>();
        for (auto it = _services.begin(); it != _services.end(); ++it) {
            if (it->id != id) continue;
            std::unique_ptr<Service> gone = std::move(it->holder);
            _services.erase(it); // out of the lists first: its destructor may look services up
            _byId[id] = nullptr;
            return;
        }
    }
    template <class T>
    T* findService() const {
        const std::size_t id = serviceId<T>();
        return id < _byId.size() ? static_cast<T*>(_byId[id]) : nullptr;
    }

private:
    static EngineContext& makeDefaultCurrent();
    // A number per service type, the same in every context (handed out on
    // first use; it names a type and holds no state of any context).
    static std::size_t nextServiceId();
    template <class T>
    static std::size_t serviceId() {
        static const std::size_t id = nextServiceId();
        return id;
    }

    friend class Scene; // a scene enters its context when made and leaves it when destroyed

    void addScene(Scene& scene);
    void removeScene(Scene& scene);
    void setActiveScene(Scene& scene) { _activeScene = &scene; }

    struct Service {
        virtual ~Service() = default;
    };
    template <class T>
    struct Holder final : Service {
        explicit Holder(std::unique_ptr<T> made) : value(std::move(made)) {}
        std::unique_ptr<T> value;
    };

    static inline EngineContext* _current = nullptr; // null until first use: the process default

    struct Entry {
        std::size_t id;
        std::unique_ptr<Service> holder;
    };
    std::vector<Scene*> _scenes; // live scenes, oldest first
    Scene* _activeScene = nullptr;
    TemplateMap _templates;
    std::vector<Entry> _services; // in order of making
    std::vector<void*> _byId;     // the services by serviceId (null: none)
};

// A fresh context, current for this object's lifetime; the previous context
// is current again afterwards. Tests hold one to start from a clean engine
// and game (declare it before any scene so that the scenes go first).
class ScopedEngineContext {
public:
    ScopedEngineContext() : _previous(EngineContext::makeCurrent(&_context)) {}
    ~ScopedEngineContext() { EngineContext::makeCurrent(_previous); }
    ScopedEngineContext(const ScopedEngineContext&) = delete;
    ScopedEngineContext& operator=(const ScopedEngineContext&) = delete;

    EngineContext& context() { return _context; }

private:
    EngineContext _context;
    EngineContext* _previous;
};

} // namespace eng
