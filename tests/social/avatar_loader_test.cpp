/*
 * Checks how a profile picture is fetched, kept and shown, with a screenshot of the running game
 * as the picture and a small HTTP server in the same process as its source. SetUp launches the
 * game and takes that screenshot, Load goes through UserManager to the image on screen, and Fetch
 * asks PictureFetcher directly. The server's count of requests tells a picture that was kept from
 * one that was fetched again.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "lobby/profile/avatars.h"
#include "platform/desktop/engine/remote_control.h"
#include "platform/services/picture_fetcher.h"
#include "social/user_manager.h"
#include "support/game_test.h"

namespace {

// Answers every HTTP request on loopback with one body, or never, and counts the requests.
class Answers {
 public:
  explicit Answers(std::optional<std::string> body) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, generic, size) + listen(listener_, kWaitingConnections) +
                  getsockname(listener_, generic, &size),
              0);
    url = Concat("http://127.0.0.1:", ntohs(address.sin_port), "/picture");
    // Without a body nobody accepts: the system still completes the connection from the backlog,
    // and the request waits for an answer that never comes.
    if (body) server_ = std::jthread([this, body] { Serve(*body); });
  }
  ~Answers() {
    // Shutting the socket down ends the blocked accept, the assignment joins the thread, and only
    // then is the descriptor closed; without the shutdown the join could wait forever.
    shutdown(listener_, SHUT_RDWR);
    server_ = {};
    close(listener_);
  }

  int Requests() const { return requests_; }

  std::string url;

 private:
  static constexpr int kWaitingConnections = 8;

  void Serve(const std::string& body) {
    const std::string answer =
        Concat("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: ", body.size(), "\r\n\r\n", body);
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
      std::array<char, 4096> request{};
      recv(client, request.data(), request.size(), 0);
      // Counted before the answer goes out, so a test that has its picture already sees the
      // request in the count.
      ++requests_;
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<int> requests_ = 0;
  std::jthread server_;
};

class AvatarLoader : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    image = Node::Root().Find("mainMenuCanvasParent").FindAll("RawImage_ProfilePic").at(0);
    remote_control::SaveScreenshot(folder.PathOf("picture.png"));
    png = folder.Read("picture.png");
  }

  void Load(int index, const std::string& url) { UserManager::instance->SetUserProfileDp("7", image, index, url); }

  std::optional<std::string> Fetch(const std::string& url) {
    // The outer optional tells whether the answer came, the inner one whether it holds a picture.
    std::optional<std::optional<std::string>> answer;
    PictureFetcher::instance->Fetch(url, [&answer](auto picture) { answer = picture; });
    EXPECT_TRUE(WaitInRealTimeUntil([&answer] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
  }

  Node image;
  std::string png;
};

TEST_F(AvatarLoader, ShowsTheDefaultUntilTheAccountPictureArrives) {
  const Answers server(png);
  Load(0, server.url);
  EXPECT_EQ(image.Picture(), defaultDpForUser);
  EXPECT_TRUE(WaitInRealTimeUntil([this] { return image.Picture() != defaultDpForUser; }));

  for (const int outside : {-1, 1000}) {
    Load(outside, server.url);
    Wait(0.1);
    EXPECT_EQ(image.Picture(), defaultDpForUser);
  }
}

TEST_F(AvatarLoader, ALateFetchDoesNotReplaceTheNextPerson) {
  const Answers server(png);
  // With the picture already kept, the first Load needs no network, so a late replacement would
  // show within the short wait.
  ASSERT_TRUE(Fetch(server.url));
  Load(0, server.url);
  Load(3, "");
  Wait(0.1);
  EXPECT_EQ(image.Picture(), allProfileAvatars[3]);
}

TEST_F(AvatarLoader, KeepsTheLatestPicturesWithinABoundOnBytes) {
  const Answers server(png);
  const auto address = [&server](int number) { return Concat(server.url, '/', number); };
  Load(0, server.url);
  ASSERT_TRUE(WaitInRealTimeUntil([this] { return image.Picture() != defaultDpForUser; }));
  const std::string shown = image.Picture();
  const long long onePicture = remote_control::CountFetchedPictureBytes().kept;
  const long long most = remote_control::CountFetchedPictureBytes().most;
  // If ten pictures fit, twelve newer ones are fetched, so number 0 is pushed out while the shown
  // picture keeps its place.
  const int newer = static_cast<int>(most / onePicture) + 2;
  for (int number = 0; number < newer; ++number) ASSERT_TRUE(Fetch(address(number)));
  EXPECT_LE(remote_control::CountFetchedPictureBytes().kept, most);
  EXPECT_GT(remote_control::CountFetchedPictureBytes().kept, most - onePicture);

  const int requests = server.Requests();
  EXPECT_TRUE(Fetch(address(newer - 1)));
  EXPECT_EQ(Fetch(server.url), shown) << "the oldest, but it shows";
  EXPECT_EQ(server.Requests(), requests);
  EXPECT_TRUE(Fetch(address(0)));
  EXPECT_EQ(server.Requests(), requests + 1) << "the oldest of those that nothing shows is fetched again";
  EXPECT_EQ(image.Picture(), shown);
  EXPECT_TRUE(remote_control::CanDrawPicture(shown));
}

TEST_F(AvatarLoader, BadPicturesAreRefused) {
  EXPECT_FALSE(Fetch("file://" + folder.PathOf("picture.png")));
  EXPECT_FALSE(Fetch(Answers("no picture").url));
  // The picture itself is still whole, with zeros after its end, so the refusal is for the bytes
  // it takes.
  EXPECT_FALSE(Fetch(Answers(png + std::string(3'000'000, 0)).url));
  EXPECT_FALSE(Fetch(Answers(std::nullopt).url)) << "one that never comes";

  // A second launch makes png a screenshot of 1080 * 2400 = 2,592,000 pixels.
  options.screenSize = {1080, 2400};
  SetUp();
  EXPECT_FALSE(Fetch(Answers(png).url)) << "too many pixels";
}

}  // namespace
