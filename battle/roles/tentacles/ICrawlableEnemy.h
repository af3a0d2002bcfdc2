#pragma once

// An enemy that leaves its wave its own way when a crawling leg takes it: a formation's member
// leaves its group rather than the waves, and once killed in the leg's hold its object goes too.
// An enemy without it is reported to the waves.
class ICrawlableEnemy {
public:
    virtual ~ICrawlableEnemy() = default;
    // Counted out (and its loot granted) without being taken down.
    virtual void LeaveWaveWhenCrawled() = 0;
};
