// What the downloader relies on in the service's and the gateway's answers,
// as the stand-in gives them: files behind the data account and where the
// settings file says they are, the markers of the sign-in pages, the purchase
// dialogue and its one charge behind the session cookie, the banner file and
// its pictures. Driven through the client. The stand-in's knobs are left to
// the downloader's own tests, which use them.
#include "tools/standin/standin_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "common/cp932.h"
#include "standin_fixture.h"
#include "tools/standin/standin_content.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

QByteArray Sjis(const char* utf8) { return QByteArray::fromStdString(cp932::FromUtf8(utf8)); }

std::string Utf8(const QByteArray& cp932Bytes) { return cp932::ToUtf8(cp932Bytes.toStdString()); }

// The value of `key` in `section` of an ini text (first match, as sent).
QByteArray IniValue(const QByteArray& text, const QByteArray& section, const QByteArray& key) {
  bool inSection = false;
  for (const QByteArray& line : text.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[')) {
      inSection = trimmed == '[' + section + ']';
    } else if (inSection && trimmed.startsWith(key + '=')) {
      return trimmed.mid(key.size() + 1);
    }
  }
  return {};
}

// The value of the input `name` of a page, as the purchase reads it.
QByteArray InputValue(const QByteArray& page, const QByteArray& name) {
  const QRegularExpression input("name=\"" + QRegularExpression::escape(name) +
                                 "\" value=\"([^\"]*)\"");
  return input.match(QString::fromLatin1(page)).captured(1).toLatin1();
}

QList<QByteArray> SignInForm(const QByteArray& id, const QByteArray& password) {
  return {"CRSYLW=0", "CRSPNK=NULL", "CRSRED=" + id, "CRSBLU=" + password};
}

class StandInServiceTest : public ruv_test::StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    client_ = NewClient();
  }
  std::unique_ptr<http::HttpClient> client_;
};

TEST_F(StandInServiceTest, SettingsFilesNeedTheDataAccountAndNameServedFiles) {
  QByteArray text;
  EXPECT_FALSE(client_->Get(standin_->HttpUrl(standin::kFlatSettingsNewPath), &text));
  EXPECT_EQ(client_->LastResponse().status, 401);

  client_->SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("ruvpass"));
  ASSERT_TRUE(client_->Get(standin_->HttpUrl(standin::kFlatSettingsNewPath), &text));
  EXPECT_THAT(Utf8(text), HasSubstr("[INFO]\r\n<b>定額制のお知らせ</b><br>\r\n"));
  EXPECT_FALSE(text.contains('{')) << "placeholders left";
  // The base URL of the SITE_DATA parts, course B, and a file of a section.
  const QByteArray base = "http://" + IniValue(text, "SITE_DATA", "URL") +
                          IniValue(text, "SITE_DATA", "TYPE") + '/' +
                          IniValue(text, "SITE_DATA", "COURSE_B") + '/';
  const QByteArray file = IniValue(text, "KISYU", "FILE");
  EXPECT_EQ(file, "rn3_dkis.lzh");
  QByteArray archive;
  ASSERT_TRUE(client_->Get(QUrl::fromEncoded(base + file), &archive)) << base.data();
  EXPECT_EQ(archive, standin_->ArchiveBytes(file));
  // The jockeys of the sample race archive, packed as the service's are
  // (what each kind of file holds is the stand-in's own tests' to check).
  EXPECT_TRUE(archive.contains("-lh5-"));
  EXPECT_TRUE(archive.contains("ruv_kis.rn3"));
  EXPECT_NE(archive, standin_->ArchiveBytes("rn3_ekyu.lzh")) << "one archive per file name";

  ASSERT_TRUE(client_->Get(standin_->HttpUrl(standin::kFlatSettingsOldPath), &text));
  EXPECT_EQ(IniValue(text, "KISYU", "FILE"), "dkis.lzh");
  ASSERT_TRUE(client_->Get(standin_->HttpUrl(standin::kPayPerUseSettingsPath), &text));
  EXPECT_EQ(IniValue(text, "SITE_DATA_MEMBER", "URLN"),
            "127.0.0.1:" + QByteArray::number(standin_->HttpsPort()) + "/ppu/member/");
  EXPECT_EQ(standin_->RequestsTo(standin::kPayPerUseSettingsPath).last().authUser, "ruvdata");
}

struct SignInCase {
  const char* name;
  bool payPerUse;
  QByteArray id;
  QByteArray password;
  bool markers;  // "フレーム" and "天翔譜"
  bool wrong;    // "間違っています"
};
void PrintTo(const SignInCase& c, std::ostream* os) { *os << c.name; }

class SignInTest : public StandInServiceTest, public ::testing::WithParamInterface<SignInCase> {
 protected:
  QUrl SignInUrl() const {
    return standin_->HttpsUrl(GetParam().payPerUse ? QByteArray(standin::kChargeSignInPath)
                                                   : standin::FlatSignInPath(1));
  }
  void ExpectPage(const QByteArray& page) const {
    EXPECT_EQ(page.contains(Sjis("フレーム")) && page.contains(Sjis("天翔譜")), GetParam().markers);
    EXPECT_EQ(page.contains(Sjis("間違っています")), GetParam().wrong);
  }
};

TEST_P(SignInTest, AnswersThePageOfTheAccount) {
  QByteArray page;
  ASSERT_TRUE(client_->Post(SignInUrl(), SignInForm(GetParam().id, GetParam().password), &page));
  EXPECT_THAT(client_->LastResponse().rawHeader.toStdString(), HasSubstr(" OK\r\n"));
  ExpectPage(page);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, SignInTest,
    ::testing::Values(SignInCase{"FlatMember", false, "member01", "pass01", true, false},
                      SignInCase{"FlatWrongPassword", false, "member01", "nope", false, true},
                      SignInCase{"ChargeMember", true, "member01", "pass01", true, false},
                      SignInCase{"ChargeGuest", true, "guest01", "pass02", false, false},
                      SignInCase{"ChargeUnknown", true, "nobody", "pass01", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The purchase dialogue as the download page runs it, step by step.
class PurchaseTest : public StandInServiceTest {
 protected:
  const QByteArray kFile = "dkis.lzh";
  QUrl FileUrl() const { return standin_->HttpsUrl("/ppu/member/kisyu/" + kFile); }
  QUrl CgiUrl() const { return standin_->HttpsUrl(standin::kPurchaseCgiPath); }

  // Sign-in POST to the file's URL, then the page GET.
  QByteArray SignInAndGetPage(const QByteArray& id = "member01") {
    QByteArray page;
    EXPECT_TRUE(client_->Post(FileUrl(), SignInForm(id, "pass01"), &page));
    EXPECT_TRUE(client_->Get(FileUrl(), &page));
    return page;
  }

  QString Target() const { return Path(QStringLiteral("dkis.lzh")); }
};

TEST_F(PurchaseTest, PaymentThenConfirmationThenTheArchiveChargedOnce) {
  const QByteArray payment = SignInAndGetPage();
  ASSERT_TRUE(payment.contains(Sjis("決済方法の決定")));
  const QByteArray loctmp = InputValue(payment, "LOCTMP");
  ASSERT_THAT(loctmp.toStdString(), HasSubstr("/cruiser/backup/member/kkn/ruvvisitor/"));

  QByteArray confirmation;
  ASSERT_TRUE(client_->Post(CgiUrl(), {"LOCTMP=" + loctmp, "sp1=0", "type=1"}, &confirmation));
  ASSERT_TRUE(confirmation.contains(Sjis("購入確認")) && confirmation.contains(Sjis("購入する")));
  EXPECT_TRUE(standin_->Charges().isEmpty());
  const QList<QByteArray> fields = {
      "mode=" + InputValue(confirmation, "mode"), "type=" + InputValue(confirmation, "type"),
      "sp1=" + InputValue(confirmation, "sp1"), "loctmp=" + InputValue(confirmation, "loctmp")};
  EXPECT_EQ(fields, (QList<QByteArray>{"mode=BUY", "type=1", "sp1=0", "loctmp=" + loctmp}));
  ASSERT_TRUE(client_->PostToFile(CgiUrl(), fields, Target()));
  QFile file(Target());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), standin_->ArchiveBytes(kFile));
  EXPECT_EQ(standin_->Charges(), QList<QByteArray>{kFile});

  // Bought earlier and still valid: the GET answers the archive, no charge.
  EXPECT_EQ(SignInAndGetPage(), standin_->ArchiveBytes(kFile));
  EXPECT_EQ(standin_->Charges().size(), 1);
}

TEST_F(PurchaseTest, WithoutTheSessionCookieNothingIsSoldOrCharged) {
  QByteArray page;
  ASSERT_TRUE(client_->Get(FileUrl(), &page));
  EXPECT_FALSE(page.contains(Sjis("決済方法の決定")));
  ASSERT_TRUE(client_->Post(
      CgiUrl(), {"mode=BUY", "type=1", "sp1=0", QByteArray("loctmp=") + standin::kDefaultLoctmp},
      &page));
  EXPECT_NE(page, standin_->ArchiveBytes(kFile));
  // A wrong LOCTMP is refused too, even with a session.
  SignInAndGetPage();
  ASSERT_TRUE(client_->Post(CgiUrl(), {"LOCTMP=/elsewhere.loc", "sp1=0", "type=1"}, &page));
  EXPECT_FALSE(page.contains(Sjis("購入確認")));
  EXPECT_TRUE(standin_->Charges().isEmpty());
}

TEST_F(StandInServiceTest, BannerFileNamesItsPictures) {
  QByteArray ini;
  ASSERT_TRUE(client_->Get(standin_->HttpUrl(standin::kBannerPath), &ini));
  EXPECT_EQ(IniValue(ini, "AD", "INTERVAL"), "5");
  for (int n = 1; n <= standin::content::kBannerPictureCount; ++n) {
    const QByteArray image = IniValue(ini, "AD", "IMAGE" + QByteArray::number(n));
    ASSERT_FALSE(image.isEmpty());
    EXPECT_FALSE(IniValue(ini, "AD", "LINK" + QByteArray::number(n)).isEmpty());
    QByteArray png;
    ASSERT_TRUE(client_->Get(QUrl::fromEncoded(image), &png)) << image.data();
    EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(240, 80));
  }
  QByteArray missing;
  EXPECT_FALSE(client_->Get(standin_->HttpUrl("/redevazudu/pelmo/ad9.png"), &missing));
  EXPECT_EQ(client_->LastResponse().status, 404);
}

}  // namespace
