#pragma once
#include "core/GameEvent.h"
#include "core/Payload.h"
#include "core/Subscriptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace cf {

// The life of a menu tab screen (heroes, maps, talents, achievements, book):
// hidden when made; its open event shows it and refreshes it (initShow, which
// builds the cells on the first opening); its close event hides it; its
// choose event (payload: a cell's identifier) selects that cell.
template <typename Id>
class MenuScreen : public eng::Component {
public:
    struct Events {
        GameEvent open, close, choose;
    };

    void awake() override {
        _subscriptions.add<&MenuScreen::open>(_events.open, this);
        _subscriptions.add<&MenuScreen::close>(_events.close, this);
        _subscriptions.add<&MenuScreen::onChoose>(_events.choose, this);
        gameObject().setActive(false);
    }
    virtual void open(const Payload&) {
        gameObject().setActive(true);
        initShow();
    }
    void close(const Payload&) { gameObject().setActive(false); }
    void onChoose(const Payload& payload) { setChoose(payload.asEnum<Id>()); }

    virtual void initShow() = 0;
    virtual void setChoose(Id id) = 0;

protected:
    explicit MenuScreen(Events events) : _events(events) {}

private:
    Events _events;
    Subscriptions _subscriptions;
};

} // namespace cf
