#pragma once
#include <memory>

namespace engine {

// A token that says whether its owner still lives. Routines, tweens and delayed
// calls hold a Watch() of their owner and do nothing once it has expired, so no
// callback outlives what it touches.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}  // a copy is a new life
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> Watch() const { return token_; }
    bool Alive() const { return static_cast<bool>(token_); }

protected:
    // Ends the life early (on destroy); every watcher sees it at once.
    void EndLife() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

using LifeWatch = std::weak_ptr<const void>;

}  // namespace engine
