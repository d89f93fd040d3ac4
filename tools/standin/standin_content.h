// What the stand-in service serves: its settings files, banner file and
// pictures, gateway pages and data archives. Texts are CP932 bytes; "{HTTP}"
// and "{HTTPS}" stand for the host and port of either listener and are filled
// in by the service.
#pragma once

#include <QByteArray>
#include <QDate>

namespace standin::content {

// Settings files. The offered files carry dates around `today`, so the month
// filters and date ranges of the listing have something to choose from. The
// old format's offers no five-generation pedigrees, which that format lacks.
QByteArray PayPerUseSettings(QDate today);
QByteArray FlatSettings(bool newFormat, QDate today);

// Banner file (section AD) naming kBannerPictureCount pictures on the service.
inline constexpr int kBannerPictureCount = 3;
QByteArray BannerFile();
// Picture n (1-based) of the banner: a 240 x 80 PNG; empty for another n.
QByteArray BannerPicture(int n);
// An animated banner picture: a GIF of `frames` 240 x 80 frames, each in its
// own colour and shown for `delayCs` hundredths of a second.
QByteArray AnimatedBannerPicture(int frames = 3, int delayCs = 20);

// Gateway pages.
QByteArray MemberPage();         // sign-in of a member: both markers
QByteArray GuestPage();          // pay-per-use sign-in of a guest: no markers
QByteArray WrongPasswordPage();  // "...間違っています"
QByteArray LoginRequiredPage();  // the purchase without a session
QByteArray PaymentPage(const QByteArray& loctmp, bool withInput);
QByteArray ConfirmationPage(const QByteArray& loctmp);
QByteArray PurchaseErrorPage();

// The LHA archive served for the data file `fileName`: the members of the
// sample generator's minimal race archive that the file's kind holds (the
// jockeys of a jockey file, the race cards, runners and horses of a race card
// file, ...), in the RN3 format for a name that starts with "rn3_" and in the
// RN2 format for another, seeded by the name, packed as -lh5-. A name of no
// kind gets every member of its format.
QByteArray DefaultArchive(const QByteArray& fileName);
// Deterministic filler: the bytes [offset, offset + length) of an endless stream.
QByteArray GeneratedBytes(qint64 offset, qint64 length);

}  // namespace standin::content
