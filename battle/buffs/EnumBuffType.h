#pragma once

// Kind of a buff row; selects the buff class. The values are the buff table's numbers.
enum class EnumBuffType {
    Undefined = 0,
    PropertyChange = 1,
    PainInTheAss = 2,
    EnhancedDamage = 3,
    Spawner = 4,
    SummonWaveZero = 5,
    Invisible = 6,
    AntiInvisible = 7,
    DamageBuff = 8,
    BlowAway = 9,
    Confused = 10,
    Chickenize = 11,
    ExplosionWhenDeath = 12,
    Stun = 13,
    Crawled = 14,
    BatchSpawner = 15,
    FragileProtection = 16,
    FragileProtectionCarrier = 17,
    Recovery = 18,
    Group = 19,
    Immortal = 101,
};
