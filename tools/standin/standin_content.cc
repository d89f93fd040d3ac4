// The stand-in's files and pages. Written as UTF-8 here, served as CP932.
#include "tools/standin/standin_content.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp932.h"
#include "tools/lha/lh5_runs.h"
#include "tools/lha/lha_writer.h"
#include "tools/samples/sample_archive.h"

namespace standin::content {
namespace {

QByteArray Cp932(const QByteArray& utf8) {
  const std::string bytes = cp932::FromUtf8(std::string_view(utf8.constData(), utf8.size()));
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Settings files come from a Windows server: CR LF line ends.
QByteArray SettingsText(QByteArray utf8) { return Cp932(utf8.replace("\n", "\r\n")); }

QByteArray Yymmdd(QDate date) { return date.toString(QStringLiteral("yyMMdd")).toLatin1(); }
QByteArray Yymm(QDate date) { return date.toString(QStringLiteral("yyMM")).toLatin1(); }

// Replaces "{D0}" (today), "{D1}" (yesterday), "{M1}" (a day last month),
// "{YM1}" (yesterday's yymm) in a template.
QByteArray FillDates(QByteArray text, QDate today) {
  return text.replace("{D0}", Yymmdd(today))
      .replace("{D1}", Yymmdd(today.addDays(-1)))
      .replace("{M1}", Yymmdd(today.addMonths(-1)))
      .replace("{YM1}", Yymm(today.addDays(-1)));
}

QByteArray Page(const QByteArray& title, const QByteArray& body) {
  return Cp932("<html><head><title>" + title + "</title></head><body>" + body +
               "</body></html>\r\n");
}

QByteArray HiddenInput(const QByteArray& name, const QByteArray& value) {
  return "<input type=\"hidden\" name=\"" + name + "\" value=\"" + value + "\">";
}

// Names of the new format's files start with this; the others are the old
// format's.
constexpr QByteArrayView kRn3Prefix = "rn3_";

// A kind of data file, by the code its name starts with (after the new
// format's prefix), and the members its windows read, by the part of the
// member name between "ruv_" and the extension. A member the format lacks
// (the old one has no result notes, five-generation pedigrees or second and
// third odds records) is left out.
struct FileKind {
  const char* code;
  std::array<const char*, 4> members;

  // REQUIRES: memberName is a sample member's, "ruv_" + part + ".rn3" (".rn2").
  bool Holds(std::string_view memberName) const {
    const std::string_view part = memberName.substr(4, memberName.size() - 8);
    for (const char* member : members) {
      if (member != nullptr && part == member) return true;
    }
    return false;
  }
};

// Tried in order, the first code that starts the name decides, as the
// downloader classifies the names; "j" is the old format's code of the
// forecast odds, whose new one is "jb".
constexpr FileKind kFileKinds[] = {
    {"nd", {"tok1", "tok2"}},                 // special registrations
    {"mb", {"com1"}},                         // race card comments
    {"lb", {"com1"}},                         // result comments
    {"kd", {"kod", "kod2", "kod3"}},          // final odds
    {"j", {"ods", "ods2"}},                   // forecast odds
    {"ib", {"sei1", "sei2", "sei3", "uma"}},  // results with the horses
    {"ab", {"sei1", "sei2", "sei3"}},         // results only
    {"hz", {"den1", "den2", "uma"}},          // race cards with the horses
    {"bz", {"den1", "den2"}},                 // race cards only
    {"hb", {"den1", "den2", "uma"}},          // ... of every racecourse
    {"bb", {"den1", "den2"}},
    {"ha", {"den1", "den2", "uma"}},  // ... of one racecourse
    {"gsyu", {"syu"}},                // sires
    {"fket5", {"ket5"}},              // five-generation pedigrees
    {"fket", {"ket"}},                // three-generation pedigrees
    {"ekyu", {"kyu"}},                // trainers
    {"dkis", {"kis"}},                // jockeys
};

// The kind of a file name without the new format's prefix; null for a name
// of no kind, which is served every member.
const FileKind* KindOfFile(QByteArrayView name) {
  for (const FileKind& kind : kFileKinds) {
    if (name.startsWith(kind.code)) return &kind;
  }
  return nullptr;
}

}  // namespace

QByteArray PayPerUseSettings(QDate today) {
  return SettingsText(FillDates(R"([INFO]
従量制のお知らせ
スタンドインのデータサービスです。
[SITE_DATA_MEMBER]
URLN={HTTPS}/ppu/member/
[SITE_DATA_GUEST]
URLN={HTTPS}/ppu/guest/
[KISYU]
DAYS=1
PRICE=300,200
PATHN=kisyu/,kisyu/
FILE=dkis.lzh
[KYUSYA]
DAYS=1
PRICE=300,200
PATHN=kyusya/,kyusya/
FILE=ekyu.lzh
[OZZ]
DAYS=2
PRICE=200,100
PATHN=odds/,odds/
FILE=jb{D0}.lzh
FILE=jb{D1}.lzh
[SYUTSUBA+KYOUSOUBA_TAN]
DAYS=1
PLACE=東京,京都
PRICE=400,300
PATHN=tan/,tan/
FILE=東京,ha_to{D0}.lzh
FILE=京都,ha_ky{D0}.lzh
[SYUTSUBA+KYOUSOUBA_ALL]
DAYS=2
PRICE=600,500
PATHN=syutuba/,syutuba/
FILE=hb{D0}.lzh
FILE=hb{D1}.lzh
[SYUTSUBA]
DAYS=1
FILE=bb{D0}.lzh
[SEISEKI+KYOUSOUBA]
DAYS=2
PRICE=500,400
PATHN=seiseki/,seiseki/
FILE={YM1}/ib{D1}.lzh
FILE={YM1}/ib{M1}.lzh
[SEISEKI]
DAYS=1
FILE={YM1}/ab{D1}.lzh
[KAKUTEI_OZZ]
DAYS=1
PRICE=200,100
FILE=kd{D1}.lzh
[COMMENT_SEISEKI]
DAYS=1
FILE=lb{D1}.lzh
)",
                                today));
}

QByteArray FlatSettings(bool newFormat, QDate today) {
  QByteArray text = FillDates(R"([INFO]
<b>定額制のお知らせ</b><br>
スタンドインのデータサービスです。<br>
[SITE_DATA]
URL={HTTP}/data/
TYPE={FORMAT}
COURSE_A=a
COURSE_B=b
COURSE_C=c
[NEW_A]
TYPE=a
FILE={P}hb{D0}.lzh
[NEW_B]
TYPE=b
FILE={P}hb{D0}.lzh
FILE={P}ib{D1}.lzh
[NEW_C]
TYPE=c
FILE={P}hb{D0}.lzh
FILE={P}ib{D1}.lzh
FILE={P}mb{D0}.lzh
[SYUTUBA+KYOUSOUBA]
TYPE=abc
FILE={P}hb{D0}.lzh
FILE={P}hb{M1}.lzh
[SYUTUBA+KYOUSOUBA2]
TYPE=bc
FILE={P}hz{D0}.lzh
[KISYU]
TYPE=abc
FILE={P}dkis.lzh
[KYUSYA]
TYPE=abc
FILE={P}ekyu.lzh
[KETTOU3D]
TYPE=bc
FILE={P}fket.lzh
{KETTOU5D}
[SYUBOBA]
TYPE=c
FILE={P}gsyu.lzh
[TOKUBETU]
TYPE=abc
FILE={P}nd{D0}.lzh
[YODDS]
TYPE=bc
FILE={P}jb{D0}.lzh
[COMMENT_SYUTUBA]
TYPE=c
FILE={P}mb{D0}.lzh
[SEISEKI+KYOUSOUBA]
TYPE=abc
FILE={YM1}/{P}ib{D1}.lzh
[KODDS]
TYPE=bc
FILE={P}kd{D1}.lzh
[COMMENT_SEISEKI]
TYPE=c
FILE={P}lb{D1}.lzh
)",
                              today);
  // The old format has no five-generation pedigrees.
  text.replace("{KETTOU5D}\n", newFormat ? "[KETTOU5D]\nTYPE=c\nFILE={P}fket5.lzh\n" : "")
      .replace("{FORMAT}", newFormat ? "rn3" : "rn2")
      .replace("{P}", newFormat ? "rn3_" : "");
  return SettingsText(text);
}

QByteArray BannerFile() {
  QByteArray text = "[AD]\r\nINTERVAL=5\r\n";
  for (int n = 1; n <= kBannerPictureCount; ++n) {
    const QByteArray number = QByteArray::number(n);
    text += "IMAGE" + number + "=http://{HTTP}/redevazudu/pelmo/ad" + number + ".png\r\n";
    text += "LINK" + number + "=http://{HTTP}/redevazudu/pelmo/link" + number + ".html\r\n";
  }
  return text;
}

QByteArray AnimatedBannerPicture(int frames, int delayCs) {
  constexpr int kWidth = 240;
  constexpr int kHeight = 80;
  const auto word = [](QByteArray& out, int value) {
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
  };
  QByteArray gif = "GIF89a";
  word(gif, kWidth);
  word(gif, kHeight);
  gif += char(0xF2);  // global table of 8 colours, 8 bits per primary
  gif += char(0);
  gif += char(0);
  for (int colour = 0; colour < 8; ++colour) {
    gif += char(colour & 1 ? 0xFF : 0);
    gif += char(colour & 2 ? 0xFF : 0);
    gif += char(colour & 4 ? 0xFF : 0);
  }
  // Every frame fills the picture with one colour index. With 3-bit codes
  // that cannot grow past 8 entries we send a clear code before every pixel,
  // which keeps the encoder trivial: clear, index, ..., end.
  for (int frame = 0; frame < frames; ++frame) {
    gif += QByteArray("\x21\xF9\x04\x00", 4);
    word(gif, delayCs);
    gif += QByteArray("\x00\x00", 2);
    gif += char(0x2C);
    word(gif, 0);
    word(gif, 0);
    word(gif, kWidth);
    word(gif, kHeight);
    gif += char(0);
    gif += char(3);  // minimum code size: 3 bits, clear = 8, end = 9, codes of 4 bits
    const int index = 1 + frame % 7;
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
      bits |= quint32(code) << count;
      count += 4;
      while (count >= 8) {
        data += char(bits & 0xFF);
        bits >>= 8;
        count -= 8;
      }
    };
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel) {
      put(8);
      put(index);
    }
    put(9);
    if (count > 0) data += char(bits & 0xFF);
    for (qsizetype at = 0; at < data.size(); at += 255) {
      const QByteArray block = data.mid(at, 255);
      gif += char(block.size());
      gif += block;
    }
    gif += char(0);
  }
  gif += char(0x3B);
  return gif;
}

QByteArray BannerPicture(int n) {
  if (n < 1 || n > kBannerPictureCount) return {};
  static constexpr QRgb kColours[] = {0xFF2E7D32, 0xFF1565C0, 0xFFC62828};
  QImage image(240, 80, QImage::Format_RGB32);
  image.fill(kColours[n - 1]);
  QPainter painter(&image);
  for (int bar = 0; bar < n; ++bar) painter.fillRect(20 + bar * 30, 20, 20, 40, Qt::white);
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

QByteArray MemberPage() {
  return Page(
      "RUVデータ 天翔譜",
      "<p>天翔譜 会員ページ</p><noframes>このページはフレームを使用しています。</noframes>");
}

QByteArray GuestPage() { return Page("RUVデータ", "<p>ゲストとしてログインしました。</p>"); }

QByteArray WrongPasswordPage() {
  return Page("ログイン", "<p>ユーザーIDまたはパスワードが間違っています。</p>");
}

QByteArray LoginRequiredPage() { return Page("ログイン", "<p>ログインしてください。</p>"); }

QByteArray PaymentPage(const QByteArray& loctmp, bool withInput) {
  return Page("決済方法の決定",
              "<form method=\"post\" action=\"/member/charge/cgi-bin/pfirst.cgi\">"
              "<p>決済方法の決定</p>" +
                  (withInput ? HiddenInput("LOCTMP", loctmp) : QByteArray()) +
                  "<input type=\"submit\" value=\"次へ\"></form>");
}

QByteArray ConfirmationPage(const QByteArray& loctmp) {
  return Page("購入確認",
              "<form method=\"post\" action=\"/member/charge/cgi-bin/pfirst.cgi\">"
              "<p>購入確認</p>" +
                  HiddenInput("mode", "BUY") + HiddenInput("type", "1") + HiddenInput("sp1", "0") +
                  HiddenInput("loctmp", loctmp) +
                  "<input type=\"submit\" value=\"購入する\"></form>");
}

QByteArray PurchaseErrorPage() { return Page("エラー", "<p>購入手続きを続けられません。</p>"); }

QByteArray DefaultArchive(const QByteArray& fileName) {
  const bool rn3 = fileName.startsWith(kRn3Prefix);
  const FileKind* kind = KindOfFile(rn3 ? fileName.sliced(kRn3Prefix.size()) : fileName);
  const uint64_t seed = samples::kDefaultSeed ^ qHash(fileName, 0);
  std::vector<samples::MemberFile> files =
      rn3 ? samples::BuildSampleMembers(samples::Preset::kMinimal, seed)
          : samples::BuildRn2SampleMembers(samples::Preset::kMinimal, seed);
  lha::Writer writer;
  for (samples::MemberFile& file : files) {
    if (kind != nullptr && !kind->Holds(file.name)) continue;
    // The service's archives are -lh5-; the purchase recognises one by that.
    writer.Add(lha::Lh5RunsMember(std::move(file.name), std::move(file.bytes)));
  }
  const std::string bytes = writer.Bytes();
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray GeneratedBytes(qint64 offset, qint64 length) {
  QByteArray bytes(length, Qt::Uninitialized);
  for (qint64 i = 0; i < length; ++i) {
    const quint64 at = quint64(offset + i);
    bytes[i] = char((at * 2654435761u) >> 13);
  }
  return bytes;
}

}  // namespace standin::content
