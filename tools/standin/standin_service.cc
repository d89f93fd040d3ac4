// Routing, sessions and knobs of the stand-in service.
#include "tools/standin/standin_service.h"

#include <QDate>
#include <QMutexLocker>

#include "tools/standin/standin_content.h"

namespace standin {
namespace {

// Tickets handed out by PurchaseGet are this prefix, then a number from nextSession_ (the counter
// that also numbers sessions), then ".loc". A counter value of 7 gives ".../ruvvisitor/T7.loc".
constexpr char kTicketPrefix[] = "/cruiser/backup/member/kkn/ruvvisitor/T";

// Every canned answer has one Content-Type header. The default is Shift_JIS HTML because the
// gateway pages are CP932 bytes.
Response Answer(int status, const QByteArray& body,
                const QByteArray& contentType = "text/html; charset=Shift_JIS") {
  Response response;
  response.status = status;
  response.body = body;
  response.headers.append({"Content-Type", contentType});
  return response;
}

Response Archive(const QByteArray& bytes) { return Answer(200, bytes, "application/octet-stream"); }

// A 302 whose Location is exactly `location`. With an empty argument the header is still sent,
// only with an empty value; SignInAnswer::kRedirectWithoutLocation relies on that.
Response Redirect(const QByteArray& location) {
  Response response = Answer(302, "<html><body>Found</body></html>");
  response.headers.append({"Location", location});
  return response;
}

// If the path has no '/', lastIndexOf gives -1, so the whole path is returned. "/a/b/x.lzh" gives
// "x.lzh".
QByteArray LastSegment(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// The value of field `name` in the form lines of a post ("name=value").
QByteArray FormValue(const QList<QByteArray>& form, QByteArrayView name) {
  for (const QByteArray& line : form) {
    const qsizetype eq = line.indexOf('=');
    // The first line whose text before '=' equals `name` wins. Lines without '=' are skipped.
    // Values come back exactly as posted, with no percent decoding. A missing field and an empty
    // value both give an empty array.
    if (eq >= 0 && line.first(eq) == name) return line.mid(eq + 1);
  }
  return {};
}

// Tells a field that is present but empty apart from one that is absent, which FormValue cannot
// do. The '=' right after the name keeps "LOCTMPX=" from counting as "LOCTMP".
bool FormHas(const QList<QByteArray>& form, QByteArrayView name) {
  for (const QByteArray& line : form)
    if (line.startsWith(name) && line.size() > name.size() && line[name.size()] == '=') return true;
  return false;
}

// `response` with filler after its body, `size` bytes in all (kEndless: a
// body without end, which no Content-Length can announce).
void FillBody(Response* response, qint64 size) {
  // The original body is copied into the generator, so the stream first replays it and then
  // continues with filler at the same absolute offset. With a 10-byte body, a read of offset 8 and
  // length 5 gives body bytes 8 and 9, then GeneratedBytes(10, 3). The qMax keeps the stated size
  // from ever cutting the body short.
  const QByteArray start = response->body;
  response->streamed = {qMax(size, qint64(start.size())), [start](qint64 offset, qint64 length) {
                          QByteArray bytes = start.mid(offset, length);
                          const qint64 filled = offset + bytes.size();
                          return bytes + content::GeneratedBytes(filled, length - bytes.size());
                        }};
  // A body without end cannot carry a Content-Length, so only that framing is switched to chunked.
  // Any other framing chosen by a behaviour is kept.
  if (size == kEndless && response->delivery.framing == Delivery::Framing::kContentLength)
    response->delivery.framing = Delivery::Framing::kChunked;
}

// The form is the body split on '&'. Basic credentials are base64-decoded and split at the first
// colon: "ruvdata:ruvpass" gives user ruvdata and password ruvpass. Without a colon the whole pair
// becomes the user and the password stays empty.
RecordedRequest Record(const Request& request) {
  RecordedRequest record;
  record.method = request.method;
  record.path = request.path;
  record.target = request.target;
  record.headers = request.headers;
  record.body = request.body;
  record.tls = request.tls;
  if (!request.body.isEmpty()) record.form = request.body.split('&');
  const QByteArray auth = HeaderValue(request.headers, "Authorization");
  if (auth.startsWith("Basic ")) {
    const QByteArray pair = QByteArray::fromBase64(auth.mid(6).trimmed());
    const qsizetype colon = pair.indexOf(':');
    record.authUser = pair.left(colon < 0 ? pair.size() : colon);
    if (colon >= 0) record.authPassword = pair.mid(colon + 1);
  }
  return record;
}

}  // namespace

// Courses 0 to 2 map to the three flat-rate sign-in pages; any other course gives an empty path.
// Route compares the request against all three.
QByteArray FlatSignInPath(int course) {
  static constexpr const char* kPaths[] = {
      "/member/service/g-way/vantoro_a/m2-member/index.html",
      "/member/service/g-way/vantoro_b/m3-member/index.html",
      "/member/service/g-way/vantoro_c/m4-member/index.html",
  };
  return course >= 0 && course < 3 ? QByteArray(kPaths[course]) : QByteArray();
}

// Every request the server accepts goes through Handle. Archives come from content::DefaultArchive
// until SetArchiveMaker replaces it. Two accounts are there from the start: member01 as a member
// and guest01 as a guest.
Service::Service(QObject* parent)
    : QObject(parent),
      server_([this](const Request& request) { return Handle(request); }, this),
      archiveMaker_(content::DefaultArchive) {
  accounts_.insert("member01", {"pass01", true});
  accounts_.insert("guest01", {"pass02", false});
  connect(&server_, &HttpServer::connectionClosed, this, &Service::ConnectionClosed);
}

Service::~Service() = default;

// Each call makes a new authority and server certificate, so clients must read Authority() after
// Listen. If certificate generation fails, no port is opened. The authority is stored under the
// mutex because Authority() takes the same lock.
bool Service::Listen(quint16 httpPort, quint16 httpsPort, QString* error) {
  TestCertificates certificates;
  if (!MakeTestCertificates(&certificates, error)) return false;
  {
    QMutexLocker lock(&mutex_);
    authority_ = certificates.authority;
  }
  return server_.Listen(httpPort, httpsPort, certificates, error);
}

quint16 Service::HttpPort() const { return server_.HttpPort(); }
quint16 Service::HttpsPort() const { return server_.HttpsPort(); }

QUrl Service::HttpUrl(QByteArrayView path) const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(HttpPort()) + QString::fromLatin1(path));
}

QUrl Service::HttpsUrl(QByteArrayView path) const {
  return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(HttpsPort()) + QString::fromLatin1(path));
}

QSslCertificate Service::Authority() const {
  QMutexLocker lock(&mutex_);
  return authority_;
}

void Service::SetBehaviour(const QByteArray& path, const Behaviour& behaviour) {
  QMutexLocker lock(&mutex_);
  behaviours_.insert(path, behaviour);
}

void Service::SetFile(const QByteArray& path, const QByteArray& content) {
  QMutexLocker lock(&mutex_);
  files_.insert(path, content);
}

void Service::SetRoute(const QByteArray& path, Handler handler) {
  QMutexLocker lock(&mutex_);
  routes_.insert(path, std::move(handler));
}

void Service::SetDataAccount(const QByteArray& user, const QByteArray& password) {
  QMutexLocker lock(&mutex_);
  dataUser_ = user;
  dataPassword_ = password;
}

void Service::AddAccount(const QByteArray& id, const QByteArray& password, bool member) {
  QMutexLocker lock(&mutex_);
  accounts_.insert(id, {password, member});
}

void Service::SetSignInAnswer(SignInAnswer answer) {
  QMutexLocker lock(&mutex_);
  signInAnswer_ = answer;
}

void Service::SetPurchasePages(const PurchasePages& pages) {
  QMutexLocker lock(&mutex_);
  purchasePages_ = pages;
}

// The key "id/fileName" is the same one PurchaseGet checks and the purchase charge inserts.
void Service::MarkBought(const QByteArray& id, const QByteArray& fileName) {
  QMutexLocker lock(&mutex_);
  bought_.insert(id + '/' + fileName);
}

void Service::SetArchiveMaker(std::function<QByteArray(const QByteArray&)> maker) {
  QMutexLocker lock(&mutex_);
  archiveMaker_ = std::move(maker);
}

QList<RecordedRequest> Service::Requests() const {
  QMutexLocker lock(&mutex_);
  return requests_;
}

QList<RecordedRequest> Service::RequestsTo(QByteArrayView path) const {
  QMutexLocker lock(&mutex_);
  QList<RecordedRequest> matching;
  for (const RecordedRequest& record : requests_)
    if (record.path == path) matching.append(record);
  return matching;
}

void Service::ClearRequests() {
  QMutexLocker lock(&mutex_);
  requests_.clear();
}

QList<QByteArray> Service::Charges() const {
  QMutexLocker lock(&mutex_);
  return charges_;
}

// The maker runs while the mutex is held, the same way Route calls it.
QByteArray Service::ArchiveBytes(const QByteArray& fileName) const {
  QMutexLocker lock(&mutex_);
  return archiveMaker_(fileName);
}

QByteArray Service::PayPerUseSettings() const {
  return FillHosts(content::PayPerUseSettings(QDate::currentDate()));
}

QByteArray Service::FlatSettings(bool newFormat) const {
  return FillHosts(content::FlatSettings(newFormat, QDate::currentDate()));
}

QByteArray Service::BannerFile() const { return FillHosts(content::BannerFile()); }

QByteArray Service::FillHosts(QByteArray text) const {
  return text.replace("{HTTP}", "127.0.0.1:" + QByteArray::number(HttpPort()))
      .replace("{HTTPS}", "127.0.0.1:" + QByteArray::number(HttpsPort()));
}

// A second Hold on the same path replaces the entry with a new Gate. Release only opens the gate
// and leaves the entry in place, so later requests to that path get the already-opened gate.
void Service::Hold(const QByteArray& path, qint64 afterBodyBytes) {
  QMutexLocker lock(&mutex_);
  holds_.insert(path, {std::make_shared<Gate>(), afterBodyBytes});
}

void Service::Release(const QByteArray& path) {
  QMutexLocker lock(&mutex_);
  const auto hold = holds_.constFind(path);
  if (hold != holds_.constEnd()) hold->gate->Open();
}

// Respond releases its lock before returning, so the signal is emitted with the mutex free. A slot
// reacting to it already finds the request in Requests().
Response Service::Handle(const Request& request) {
  Response response = Respond(request);
  emit RequestReceived(request.path);
  return response;
}

// Every request is recorded before routing, including ones a behaviour then fails. A hold sets
// gate and holdAfter after the behaviour has set delivery, so these two fields of a hold win over
// the behaviour's.
Response Service::Respond(const Request& request) {
  QMutexLocker lock(&mutex_);
  const RecordedRequest record = Record(request);
  requests_.append(record);
  const auto hold = holds_.constFind(request.path);
  if (hold != holds_.constEnd()) {
    Response response = RouteWithBehaviour(request, record);
    response.delivery.gate = hold->gate;
    response.delivery.holdAfter = hold->afterBodyBytes;
    return response;
  }
  return RouteWithBehaviour(request, record);
}

// The checks run in a fixed order: passTimes, then failTimes, then normal routing. With passTimes
// 1 and failTimes 2, the first request is routed untouched, the next two get failStatus, and later
// ones are routed with the behaviour's delivery and fill. A negative failTimes fails every request
// and never counts down. The fill lambda dereferences `behaviour`, so it is only called once the
// entry is known to exist.
Response Service::RouteWithBehaviour(const Request& request, const RecordedRequest& record) {
  auto behaviour = behaviours_.find(request.path);
  if (behaviour != behaviours_.end() && behaviour->passTimes > 0) {
    --behaviour->passTimes;
    return Route(request, record);
  }
  const auto fill = [&behaviour](Response* response) {
    response->delivery = behaviour->delivery;
    if (behaviour->endlessBody || behaviour->fillTo > 0)
      FillBody(response, behaviour->endlessBody ? kEndless : behaviour->fillTo);
  };
  if (behaviour != behaviours_.end() && behaviour->failTimes != 0) {
    if (behaviour->failTimes > 0) --behaviour->failTimes;
    Response failure =
        Answer(behaviour->failStatus, ReasonPhrase(behaviour->failStatus), "text/plain");
    failure.headers += behaviour->failHeaders;
    fill(&failure);
    return failure;
  }
  Response response = Route(request, record);
  if (behaviour != behaviours_.end()) {
    // A reason override applies to any routed status. Filling applies only to statuses below 300;
    // redirects and errors take just the delivery.
    if (!behaviour->reason.isEmpty()) response.reason = behaviour->reason;
    if (response.status < 300) {
      fill(&response);
    } else {
      response.delivery = behaviour->delivery;
    }
  }
  return response;
}

Response Service::Route(const Request& request, const RecordedRequest& record) {
  const QByteArray& path = request.path;
  const bool get = request.method == "GET";
  const bool post = request.method == "POST";
  // Custom routes come before everything else, including the data-account check and
  // recording-independent defaults, so a route fully replaces the built-in handling of its path.
  if (routes_.contains(path)) return routes_.value(path)(request);

  const bool needsDataAccount = path == kPayPerUseSettingsPath || path == kFlatSettingsNewPath ||
                                path == kFlatSettingsOldPath || path.startsWith(kFlatDataPrefix);
  if (needsDataAccount && !HasDataAccount(record)) {
    Response response = Answer(401, "Authorization Required");
    response.headers.append(
        {QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"RUV data\"")});
    return response;
  }
  // Files set with SetFile shadow the built-in settings files on the same path. Only GET reaches
  // them, and only after the data-account check.
  if (get && files_.contains(path)) return Answer(200, FillHosts(files_.value(path)), "text/plain");

  if (get && path == kPayPerUseSettingsPath) return Answer(200, PayPerUseSettings(), "text/plain");
  if (get && path == kFlatSettingsNewPath) return Answer(200, FlatSettings(true), "text/plain");
  if (get && path == kFlatSettingsOldPath) return Answer(200, FlatSettings(false), "text/plain");
  if (get && path == kBannerPath) return Answer(200, BannerFile(), "text/plain");
  if (get && path == kBannerAnimationPath)
    return Answer(200, content::AnimatedBannerPicture(), "image/gif");
  if (get && path.startsWith(kBannerPicturePrefix)) {
    // "/…/2.png" asks for picture 2. A name that does not parse gives 0, BannerPicture returns
    // empty, and the request falls through toward 404.
    const QByteArray picture = content::BannerPicture(
        path.mid(qsizetype(strlen(kBannerPicturePrefix))).split('.')[0].toInt());
    if (!picture.isEmpty()) return Answer(200, picture, "image/png");
  }
  if (get && path.startsWith(kFlatDataPrefix) && path.endsWith(".lzh"))
    return Archive(archiveMaker_(LastSegment(path)));
  if (get && path.startsWith(kBigFilePrefix)) {
    bool ok = false;
    // "1048576.bin" streams 1048576 bytes of filler. A name that is not a number, or a negative
    // size, falls through.
    const qint64 size = LastSegment(path).split('.')[0].toLongLong(&ok);
    if (ok && size >= 0) {
      Response response = Answer(200, {}, "application/octet-stream");
      response.streamed = {size, content::GeneratedBytes};
      return response;
    }
  }
  const bool flatSignIn =
      path == FlatSignInPath(0) || path == FlatSignInPath(1) || path == FlatSignInPath(2);
  // Only GET and POST are handled here; any other method goes on to the later checks and ends in
  // 404.
  if (flatSignIn || path == kChargeSignInPath) {
    if (post) return SignIn(request, record, path == kChargeSignInPath);
    if (get) return SignInPage(SessionOf(request), path == kChargeSignInPath);
  }
  if (path.startsWith(kPayPerUsePrefix) && path.endsWith(".lzh")) {
    // Posting a sign-in form to a pay-per-use archive path is treated as a charge sign-in.
    if (post) return SignIn(request, record, true);
    if (get) return PurchaseGet(request);
  }
  if (post && path == kPurchaseCgiPath) return PurchaseCgi(request, record);
  return Answer(404, "<html><body>Not Found</body></html>");
}

bool Service::HasDataAccount(const RecordedRequest& record) const {
  return record.authUser == dataUser_ && record.authPassword == dataPassword_;
}

// Cookies are split on ';' and trimmed. The first one with the session cookie's name whose value
// names a live session is used; a cookie with a stale value is skipped and the search continues.
Service::Session* Service::SessionOf(const Request& request) {
  const QByteArray cookies = HeaderValue(request.headers, "Cookie");
  for (const QByteArray& cookie : cookies.split(';')) {
    const QByteArray pair = cookie.trimmed();
    if (pair.startsWith(QByteArray(kSessionCookie) + '=')) {
      auto session = sessions_.find(pair.mid(qsizetype(strlen(kSessionCookie)) + 1));
      if (session != sessions_.end()) return &*session;
    }
  }
  return nullptr;
}

// A sign-in form: a known account opens a session (cookie) and gets the page
// of its kind; anything else gets the wrong-password page. The redirect
// variants answer 302 first and leave the page to the following GET.
Response Service::SignIn(const Request& request, const RecordedRequest& record, bool payPerUse) {
  // CRSRED carries the account id and CRSBLU its password. A session is opened and its cookie set
  // whichever answer mode is in force, so a redirect variant is followed by a GET that already has
  // a session. A wrong password sets no cookie.
  const QByteArray id = FormValue(record.form, "CRSRED");
  const auto account = accounts_.find(id);
  const bool known =
      account != accounts_.end() && account->password == FormValue(record.form, "CRSBLU");
  Session* session = nullptr;
  QByteArray cookie;
  if (known) {
    // Session values are "S" plus the shared counter, so session values never repeat within one
    // Service.
    const QByteArray value = "S" + QByteArray::number(nextSession_++);
    session = &*sessions_.insert(value, {id, account->member, {}, {}});
    cookie = QByteArray(kSessionCookie) + '=' + value + "; Path=/";
  }
  Response response;
  switch (signInAnswer_) {
    case SignInAnswer::kPage:
      response = SignInPage(session, payPerUse);
      break;
    case SignInAnswer::kRedirect:
      response = Redirect(request.target);
      break;
    case SignInAnswer::kRedirectWithoutLocation:
      response = Redirect({});
      break;
  }
  if (!cookie.isEmpty()) response.headers.append({"Set-Cookie", cookie});
  return response;
}

// A guest gets the guest page only on pay-per-use or charge sign-in. On a flat-rate sign-in page a
// guest session also gets the member page.
Response Service::SignInPage(const Session* session, bool payPerUse) const {
  if (!session) return Answer(200, content::WrongPasswordPage());
  if (payPerUse && !session->member) return Answer(200, content::GuestPage());
  return Answer(200, content::MemberPage());
}

// A file this account has already bought comes back at once with no charge. Otherwise the
// session's pending file and ticket are replaced, so only the latest ticket matches in
// PurchaseCgi.
Response Service::PurchaseGet(const Request& request) {
  Session* session = SessionOf(request);
  if (!session) return Answer(200, content::LoginRequiredPage());
  const QByteArray fileName = LastSegment(request.path);
  if (bought_.contains(session->id + '/' + fileName)) return Archive(archiveMaker_(fileName));
  session->pendingFile = fileName;
  session->ticket = kTicketPrefix + QByteArray::number(nextSession_++) + ".loc";
  return Answer(200, content::PaymentPage(session->ticket, purchasePages_.loctmpOnPaymentPage));
}

// The gateway's purchase script: the payment-method form leads to the
// confirmation page, the confirmation form to the archive and one charge.
Response Service::PurchaseCgi(const Request& request, const RecordedRequest& record) {
  // Both forms need a session with a pending file, which is why a repeat post after a charge gets
  // the login page. kDefaultLoctmp is accepted besides the session's own ticket. The charge
  // records the file, marks it bought, and clears the pending file.
  Session* session = SessionOf(request);
  if (!session || session->pendingFile.isEmpty()) return Answer(200, content::LoginRequiredPage());
  const auto ticketMatches = [session](const QByteArray& loctmp) {
    return loctmp == session->ticket || loctmp == kDefaultLoctmp;
  };
  const auto charge = [this, session] {
    const QByteArray fileName = session->pendingFile;
    charges_.append(fileName);
    bought_.insert(session->id + '/' + fileName);
    session->pendingFile.clear();
    return Archive(archiveMaker_(fileName));
  };
  // The payment-method form is recognised by an LOCTMP field, even an empty one, and is checked
  // before the confirmation form's mode=BUY. It leads either to the confirmation page, whose
  // ticket is present only when loctmpOnConfirmation is set, or straight to the charged archive.
  if (FormHas(record.form, "LOCTMP")) {
    if (!ticketMatches(FormValue(record.form, "LOCTMP")))
      return Answer(200, content::PurchaseErrorPage());
    if (purchasePages_.archiveFromPayment) return charge();
    return Answer(200, content::ConfirmationPage(
                           purchasePages_.loctmpOnConfirmation ? session->ticket : QByteArray()));
  }
  if (FormValue(record.form, "mode") == "BUY" && ticketMatches(FormValue(record.form, "loctmp"))) {
    // With pageForArchive set, a valid confirmation gets the error page and no charge is made.
    if (purchasePages_.pageForArchive) return Answer(200, content::PurchaseErrorPage());
    return charge();
  }
  return Answer(200, content::PurchaseErrorPage());
}

}  // namespace standin
