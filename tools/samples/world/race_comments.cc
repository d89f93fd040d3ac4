// The service's comments on the first three of every race: how the race was
// run, a memo for the horse's next race and what the connections said.
#include <algorithm>

#include "tools/samples/world/generator_parts.h"

namespace samples {
namespace {

constexpr int kCommentedPlaces = 3;

constexpr const char* kStarts[] = {
    "好スタートを決めて",       "スタートで少し立ち遅れたが",
    "道中は中団の内を追走し、", "逃げる馬を見ながら２番手につけ、",
    "後方でじっくり脚をためて", "行き脚がつかず後方からになったが、"};
constexpr const char* kWinnerFinishes[] = {"直線では馬場の真ん中から鋭く伸びて快勝した。",
                                           "残り２００ｍで先頭に立つとそのまま押し切った。",
                                           "ゴール前でしっかり差し切った。",
                                           "最後まで脚色は衰えず、後続を完封した。"};
constexpr const char* kPlacedFinishes[] = {
    "直線よく伸びたが、勝ち馬には届かなかった。", "一旦は先頭に立ったが、ゴール前で捕まった。",
    "外から脚を伸ばして上位に食い込んだ。", "最後は内で詰まる場面があり、惜しい内容。"};
constexpr const char* kNotes[] = {
    "馬体重は前走から増えていたが、太め感はなかった。", "パドックでは落ち着いて周回していた。",
    "返し馬の動きも軽快だった。", "", "レース後は息の入りも早かった。"};
constexpr const char* kMemos[] = {"距離延長はプラスに働きそう。",
                                  "上のクラスでも通用する脚がある。",
                                  "叩き良化型で、次走は更に上積みが見込める。",
                                  "左回りの方が良さそう。",
                                  "良馬場ならもっとやれる。",
                                  "展開に左右される面があり、次走も位置取りが鍵。"};
constexpr const char* kTalks[] = {
    "「最後までよく頑張ってくれました。」", "「思った通りの競馬ができました。」",
    "「少し掛かるところがありましたが、よく我慢してくれました。」",
    "「次はもっと良くなると思います。」", "「直線で前が開いてからの反応が良かったです。」"};

// One of the notes is empty, so some comments end after the finish phrase.
std::string CommentText(Random& random, bool winner) {
  std::string text = random.Pick(kStarts);
  text += winner ? random.Pick(kWinnerFinishes) : random.Pick(kPlacedFinishes);
  text += random.Pick(kNotes);
  return text;
}

}  // namespace

// Reads finish, so it runs after every race has been run. For each race, runners are ranked by
// finish. stable_sort keeps horse-number order among equal finishes. The first three are
// commented, or only the first when bare. A race with no runners gets none.
void AddRaceComments(Random& random, const GeneratorOptions& options, RaceDays& days) {
  for (size_t r = 0; r < days.races.size(); ++r) {
    const Race& race = days.races[r];
    std::vector<size_t> order(race.runners.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return race.runners[a].finish < race.runners[b].finish;
    });
    const size_t commented = std::min<size_t>(order.size(), options.bare ? 1 : kCommentedPlaces);
    for (size_t k = 0; k < commented; ++k) {
      const Runner& runner = race.runners[order[k]];
      // The winner text goes to every runner with finish 1, so a dead heat for first gives two
      // winner comments. The indexes stored are the race's index in days.races and the runner's
      // index in its list.
      RaceComment comment{int(r), int(order[k]), CommentText(random, runner.finish == 1), "", ""};
      // Bare comments skip the memo and talk, drawing fewer numbers.
      if (!options.bare) {
        if (random.Percent(70)) comment.next_race_memo = random.Pick(kMemos);
        if (random.Percent(50)) {
          comment.talk = std::string(random.Pick(kTalks)) + "（" +
                         days.jockeys[size_t(runner.jockey)].short_name + "騎手）";
        }
      }
      days.comments.push_back(std::move(comment));
    }
  }
}

}  // namespace samples
