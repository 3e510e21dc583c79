#pragma once

/// Lets the cameras and the drag service leave alone a finger that is on a button or a panel.
class CheckerOnUIHit {
public:
    static bool CheckOnUIHit();
};
