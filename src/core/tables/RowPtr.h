// What a table lookup answers: a row or none. Using none throws. Rows stay valid when their table is reloaded.
#pragma once

#include <typeinfo>

namespace Tolva {

[[noreturn]] void ThrowMissingRow(const std::type_info& type);

template <class Row>
class RowPtr {
public:
    RowPtr(const Row* row = nullptr) : row_(row) {}

    operator const Row*() const { return row_; }
    const Row& operator*() const { return *operator->(); }
    const Row* operator->() const {
        if (!row_) ThrowMissingRow(typeid(Row*));
        return row_;
    }

private:
    const Row* row_;
};

}  // namespace Tolva
