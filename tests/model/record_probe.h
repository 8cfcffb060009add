#pragma once
// Generic access to a block record through its layout rows, for tests: every value of a row, with
// its array indices, as a number or a text.
#include "model/block_layout.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora::test {

struct RecordElement {
    int i = -1, j = -1;  // array indices, -1 where the row has none
    long long number = 0;
    std::string text;
    bool isText = false;
    long long capacity = 0;  // the largest number the member holds (1 for a switch)
};

namespace probe_detail {
template <class T>
void Collect(const T& value, std::vector<RecordElement>& out, int i, int j) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.push_back({i, j, 0, value, true, 0});
    } else if constexpr (std::is_integral_v<T>) {
        out.push_back({i, j, static_cast<long long>(value), {}, false, static_cast<long long>(std::numeric_limits<T>::max())});
    } else {
        for (std::size_t k = 0; k < value.size(); ++k)
            Collect(value[k], out, i < 0 ? static_cast<int>(k) : i, i < 0 ? -1 : static_cast<int>(k));
    }
}
}  // namespace probe_detail

template <class R>
std::vector<RecordElement> Elements(const R& record, const model::Field<R>& field) {
    std::vector<RecordElement> out;
    std::visit(
        [&](auto member) {
            // No member is larger than its record: such a type's branch is never taken, and g++ 12 at
            // -O2 and above reports its access as reaching past the record.
            if constexpr (sizeof(std::remove_cvref_t<decltype(record.*member)>) <= sizeof(R))
                probe_detail::Collect(record.*member, out, -1, -1);
        },
        field.member);
    return out;
}

}  // namespace velmora::test
