#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

enum class EBullet { Airplane, Ship, Soldier, Tank };

struct Volley {
    std::string picture;
    int count = 1;
    EBullet type = EBullet::Ship;
    Point end{};
    float angle = 0;
    bool flipped = false;  ///< Fired down the screen.
};

/// Fires a volley from where it stands, and removes itself when the last bullet has arrived.
class Bullet : public Node {
public:
    static Ref<Bullet> create(Volley volley);
    explicit Bullet(Volley volley);

    void show();

private:
    float barrelOffset(int bullet) const;
    void RemoveSelf();

    Volley volley_;
    int flying_;
};

}  // namespace kvor
