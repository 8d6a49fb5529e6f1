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

// Answers one HTTP request on loopback with a body, or never.
class OneAnswer {
 public:
  explicit OneAnswer(std::optional<std::string> body) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, generic, size) + listen(listener_, 1) + getsockname(listener_, generic, &size), 0);
    url = Concat("http://127.0.0.1:", ntohs(address.sin_port), "/picture");
    if (body) server_ = std::jthread([this, body] { Serve(*body); });
  }
  ~OneAnswer() {
    shutdown(listener_, SHUT_RDWR);
    server_ = {};
    close(listener_);
  }

  std::string url;

 private:
  void Serve(const std::string& body) const {
    const int client = accept(listener_, nullptr, nullptr);
    std::array<char, 4096> request{};
    recv(client, request.data(), request.size(), 0);
    const std::string answer = Concat("HTTP/1.1 200 OK\r\nContent-Length: ", body.size(), "\r\n\r\n", body);
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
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
    std::optional<std::optional<std::string>> answer;
    PictureFetcher::instance->Fetch(url, [&answer](auto picture) { answer = picture; });
    EXPECT_TRUE(WaitInRealTimeUntil([&answer] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
  }

  Node image;
  std::string png;
};

TEST_F(AvatarLoader, ShowsTheDefaultUntilTheAccountPictureArrives) {
  const OneAnswer server(png);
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
  const OneAnswer server(png);
  ASSERT_TRUE(Fetch(server.url));
  Load(0, server.url);
  Load(3, "");
  Wait(0.1);
  EXPECT_EQ(image.Picture(), allProfileAvatars[3]);
}

TEST_F(AvatarLoader, BadPicturesAreRefused) {
  EXPECT_FALSE(Fetch("file://" + folder.PathOf("picture.png")));
  EXPECT_FALSE(Fetch(OneAnswer("no picture").url));
  EXPECT_FALSE(Fetch(OneAnswer(png + std::string(3'000'000, 0)).url));
  EXPECT_FALSE(Fetch(OneAnswer(std::nullopt).url)) << "one that never comes";

  options.screenSize = {1080, 2400};
  SetUp();
  EXPECT_FALSE(Fetch(OneAnswer(png).url)) << "too many pixels";
}

}  // namespace
