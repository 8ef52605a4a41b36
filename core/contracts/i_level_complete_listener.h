#pragma once

namespace core {

// Optional: told the number of each level just completed.
class ILevelCompleteListener {
public:
    virtual ~ILevelCompleteListener() = default;
    virtual void OnLevelComplete(int levelNumber) = 0;
};

}  // namespace core
