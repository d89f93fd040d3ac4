// Every data file that the stand-in's settings files offer, listed as the
// downloader lists them (each plan, format, course and choice), is served as
// an archive that the viewer of its format opens with the window of its kind:
// the members of that kind load through the viewer's own loader, and File
// Open of the archive dispatches them to that window and no other. The same
// archives pass 7-Zip's and lhasa's tests.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "downloader/listing/download_list.h"
#include "downloader/listing/ini_file.h"
#include "tests/support/param_names.h"
#include "tests/windows/race_window_fixture.h"
#include "tools/standin/standin_service.h"
#include "viewer/engine/archive/data_archive.h"
#include "viewer/second/vistrok_profile.h"

namespace viewer::testing {
namespace {

// The settings file of a plan and format, and the files it offers.
struct Source {
  const char* name;
  bool payPerUse;
  bool newFormat;  // flat rate: the settings file of the RN3 format
};
void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }

struct ListedFile {
  QString name;
  QString kind;  // the downloader's kind text
};

// Every file of `source`: each course of the flat rate and each choice of
// the pay-per-use race cards and results, with every data kind asked for.
std::vector<ListedFile> ListedFiles(const standin::Service& service, const Source& source) {
  const pelmora::IniFile ini(source.payPerUse ? service.PayPerUseSettings()
                                              : service.FlatSettings(source.newFormat));
  pelmora::ListingChoice choice;
  choice.kinds.fill(true);
  choice.latestSyu = false;  // every race-day file, not the latest only
  choice.now = QDateTime::currentDateTime();
  pelmora::RuvList list;
  if (source.payPerUse) {
    for (int syubetSyu = 0; syubetSyu < 3; ++syubetSyu) {
      for (int syubetSei = 0; syubetSei < 2; ++syubetSei) {
        choice.syubetSyu = syubetSyu;
        choice.syubetSei = syubetSei;
        pelmora::ReadPayPerUseSections(ini, QStringLiteral("https://stand-in/"), 1, "PATHN", choice,
                                       list);
      }
    }
  } else {
    for (const char* course : {"a", "b", "c"}) {
      for (const char* section : pelmora::kFlatSections) {
        pelmora::ReadFlatSection(ini, section, QString::fromLatin1(course),
                                 QStringLiteral("http://stand-in/"), choice, list);
      }
    }
  }
  std::vector<ListedFile> files;
  std::set<QString> seen;
  for (const pelmora::TRuv& entry : list) {
    if (seen.insert(entry.FileName).second) files.push_back({entry.FileName, entry.Kind});
  }
  return files;
}

// What a file of each kind holds and opens: its members, by their names
// without the extension (the RN2 format lacks some), and its window.
struct KindExpectation {
  const char16_t* kind;
  FrameKind window;
  std::vector<std::string> members;
};

const KindExpectation kKinds[] = {
    {u"騎手", FRAME_KIND_JOCKEY, {"ruv_kis"}},
    {u"厩舎", FRAME_KIND_STABLE, {"ruv_kyu"}},
    {u"3代血統図", FRAME_KIND_PED, {"ruv_ket"}},
    {u"5代血統図", FRAME_KIND_PED5, {"ruv_ket5"}},
    {u"種牡馬", FRAME_KIND_SIRE, {"ruv_syu"}},
    {u"特別登録出走予定馬", FRAME_KIND_TOK, {"ruv_tok1", "ruv_tok2"}},
    {u"予想オッズ", FRAME_KIND_ODDS_FORECAST, {"ruv_ods", "ruv_ods2"}},
    {u"確定オッズ", FRAME_KIND_ODDS_FINAL, {"ruv_kod", "ruv_kod2", "ruv_kod3"}},
    {u"出馬コメント", FRAME_KIND_COMMENT, {"ruv_com1"}},
    {u"成績コメント", FRAME_KIND_COMMENT, {"ruv_com1"}},
    {u"成績+競走馬", FRAME_KIND_RACE, {"ruv_sei1", "ruv_sei2", "ruv_sei3", "ruv_uma"}},
    {u"成績", FRAME_KIND_RACE, {"ruv_sei1", "ruv_sei2", "ruv_sei3"}},
    {u"出馬表+競走馬(全場)", FRAME_KIND_DENMA, {"ruv_den1", "ruv_den2", "ruv_uma"}},
    {u"出馬表+競走馬(重賞付)", FRAME_KIND_DENMA, {"ruv_den1", "ruv_den2", "ruv_uma"}},
    {u"出馬表+競走馬(東京)", FRAME_KIND_DENMA, {"ruv_den1", "ruv_den2", "ruv_uma"}},
    {u"出馬表+競走馬(京都)", FRAME_KIND_DENMA, {"ruv_den1", "ruv_den2", "ruv_uma"}},
    {u"出馬表", FRAME_KIND_DENMA, {"ruv_den1", "ruv_den2"}},
    {u"出馬表(重賞付)", FRAME_KIND_DENMA, {"ruv_den1", "ruv_den2"}},
};

const KindExpectation* ExpectationOf(const QString& kind) {
  for (const KindExpectation& expectation : kKinds) {
    if (kind == QString::fromUtf16(expectation.kind)) return &expectation;
  }
  return nullptr;
}

// The viewer of a file's format: Vistrel for the new format's names.
const ViewerProfile& ViewerOf(const QString& fileName) {
  return fileName.startsWith(QLatin1String("rn3_")) ? VistrelProfile() : VistrokProfile();
}

// The member types of the archive at `path`, as the viewer's loader gives them.
std::vector<ruv::DataType> LoadedTypes(const ViewerProfile& viewer, const QString& path) {
  std::array<ruv::ArchiveEntry, ruv::MAX_ARCHIVE_ENTRIES> entries;
  const int count = ruv::LoadDataArchive(*viewer.format, path.toStdString(), entries);
  std::vector<ruv::DataType> types;
  for (int i = 0; i < count; ++i) types.push_back(entries[size_t(i)].type);
  return types;
}

// The types of the members of a kind that the viewer's format has, ascending
// as the loader sorts them.
std::vector<ruv::DataType> ExpectedTypes(const ViewerProfile& viewer,
                                         const KindExpectation& expectation) {
  const std::string extension(viewer.format->member_suffix);
  std::vector<ruv::DataType> types;
  for (const std::string& member : expectation.members) {
    if (const ruv::DataType type = ruv::DataTypeOfMember(*viewer.format, member + extension))
      types.push_back(type);
  }
  std::sort(types.begin(), types.end());
  return types;
}

class ServedArchives : public RaceWindowTest, public ::testing::WithParamInterface<Source> {
 protected:
  // The archive the stand-in serves for `name`, written under that name.
  QString WriteServed(const QString& name) {
    const QByteArray bytes = service_.ArchiveBytes(name.toLatin1());
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  standin::Service service_;
};

TEST_P(ServedArchives, OpenInTheViewerOfTheirFormatWithTheWindowOfTheirKind) {
  const std::vector<ListedFile> files = ListedFiles(service_, GetParam());
  ASSERT_FALSE(files.empty());
  for (const ListedFile& file : files) {
    SCOPED_TRACE(file.name.toStdString() + " " + file.kind.toStdString());
    const KindExpectation* expectation = ExpectationOf(file.kind);
    ASSERT_NE(expectation, nullptr) << "a kind this test does not know";
    if (!GetParam().payPerUse) {
      EXPECT_EQ(&ViewerOf(file.name), GetParam().newFormat ? &VistrelProfile() : &VistrokProfile())
          << "a file of the other format";
    }
    const ViewerProfile& viewer = ViewerOf(file.name);
    const QString path = WriteServed(file.name);
    const std::vector<ruv::DataType> expected = ExpectedTypes(viewer, *expectation);
    ASSERT_FALSE(expected.empty()) << "the viewer's format has no member of the kind";
    EXPECT_EQ(LoadedTypes(viewer, path), expected);

    profile_ = &viewer;
    Start();
    OpenArchive(path);
    std::vector<int> opened;
    for (CChildFrame* window : Windows()) opened.push_back(window->m_nKind);
    EXPECT_EQ(opened, std::vector<int>{expectation->window});
    CloseAndExit();
  }
}

// 7-Zip and lhasa stand for the archivers the subscribers use: each member
// tests sound in both, so none of them finds a broken archive.
TEST_P(ServedArchives, PassSevenZipAndLhasa) {
  QStringList arguments = {QStringLiteral(RUV_SOURCE_DIR "/scripts/check-lha-archives.sh")};
  for (const ListedFile& file : ListedFiles(service_, GetParam()))
    arguments << WriteServed(file.name);
  ASSERT_GT(arguments.size(), 1);
  QProcess check;
  check.setProcessChannelMode(QProcess::MergedChannels);
  check.start(QStringLiteral("bash"), arguments);
  ASSERT_TRUE(check.waitForFinished(-1));
  EXPECT_EQ(check.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Settings, ServedArchives,
                         ::testing::Values(Source{"FlatRateRn3", false, true},
                                           Source{"FlatRateRn2", false, false},
                                           Source{"PayPerUse", true, false}),
                         test_support::ByCaseName());

}  // namespace
}  // namespace viewer::testing
