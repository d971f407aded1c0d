// The spawn table of one spawner cell: the kinds it may make, their weights and how many of each it may make in all.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace Tolva {

class Random;

class PreFullGrid {
public:
    static constexpr int NoCap = -1;

    // The three lists are "|"-separated; an empty entry stands for 0.
    PreFullGrid(std::string_view _x, std::string_view _y, std::string_view _ids, std::string_view _max,
                std::string_view _weights);

    int x = 0;
    int y = 0;
    std::vector<int> CreateId;
    std::vector<int> CreateWeight;
    std::vector<int> CreateMax;
    std::map<int, int> CreateCur;

    // The kind to make next; 0 when every kind is at its cap, and after the box for a table that does not fit.
    int GetRandom(Random& random);

private:
    std::vector<int> CreateIdList;
    std::vector<int> CreateWeightList;
};

}  // namespace Tolva
