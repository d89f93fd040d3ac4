// The texts of how a runner finished that several pages share: what kept it
// from a finishing position (the accident codes 31 to 35 of the result and
// past-race records) and its margin behind the runner ahead. Texts are CP932.
#pragma once

#include <string>
#include <string_view>

namespace ruv {

// True for the accident codes 31 to 35: fell, disqualified, stopped,
// scratched, excluded.
bool IsAccidentCode(int code);

// 31 "落馬", 32 "失格", 33 "中止", 34 "取消", 35 "除外"; empty for any
// other code.
std::string_view AccidentName(int code);

// The same in one character: "落", "失", "止", "消", "除"; empty for any
// other code.
std::string_view AccidentMark(int code);

// The margin by its code: '0' "ﾊﾅ", '1' "ｱﾀﾏ", '2' "ｸﾋﾞ", '7' "大差", '8'
// "同着"; otherwise "%d %s" of the lengths and the fraction ('3' "1/2", '4'
// "1/4", '5' "3/4", any other code none) when the lengths are above 0, else
// the fraction alone.
std::string MarginText(int lengths, char code);

}  // namespace ruv
