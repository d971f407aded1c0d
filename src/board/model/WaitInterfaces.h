// How a running effect holds the board back. It registers when it starts and leaves before it returns to its pool.
#pragma once

namespace Tolva {

// Holds back the conveyor step, the failure verdict and the switch to the next board.
class IMatchWaiting {
public:
    virtual void AddWatiingList() = 0;
    virtual void RemoveWaitingList() = 0;

protected:
    ~IMatchWaiting() = default;
};

// Holds back gravity, the spawners and the steady test.
class IWaitBoardFilling {
public:
    virtual void AddWaitBoardFillingList() = 0;
    virtual void RemoveWaitBoardFillingList() = 0;

protected:
    ~IWaitBoardFilling() = default;
};

// Holds back input, the conveyor step and the steady test.
class IBanControl {
public:
    virtual void AddIBanControlList() = 0;
    virtual void RemoveIBanControlList() = 0;

protected:
    ~IBanControl() = default;
};

}  // namespace Tolva
