// What Super asks of the two web views of the start scene. The web and notice windows implement it.
#pragma once

#include <string>

namespace Tolva {

class WebPage {
public:
    // Loads the address; the notice view has no title and ignores `titleid`.
    virtual void SetUrl(int titleid, const std::string& url) = 0;

protected:
    ~WebPage() = default;
};

}  // namespace Tolva
