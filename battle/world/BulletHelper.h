#pragma once

// Loads ahead what a projectile kind needs.
class BulletHelper {
public:
    // Registers the bullet row's object template and its marker effect for the next load
    // batch; nothing for id 0 or no row.
    static void PreloadResource(int bulletID);
};
