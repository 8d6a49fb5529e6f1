/*
 * Runs the Node server as a child process and asks it things over plain HTTP, with a new
 * connection for each request. The port is 0 at first, which lets the system choose one. The
 * chosen port is read from the server's first line and passed again at each restart, so Url()
 * stays the same.
 */
#include "support/dev_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "platform/text.h"

namespace {

// Sends a text to a port of 127.0.0.1, and reads until the other side closes.
std::string Exchange(int port, const std::string& request) {
  const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  std::string answer;
  if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    send(link, request.data(), request.size(), MSG_NOSIGNAL);
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(link, buffer.data(), buffer.size())) > 0;)
      answer.append(buffer.data(), count);
  }
  close(link);
  return answer;
}

}  // namespace

DevServer::DevServer(const Json& settings, double speed, int seed) : speed_(speed), seed_(seed) {
  OverrideSettings(settings);
  Restart();
}

std::string DevServer::Url() const { return Concat("http://127.0.0.1:", port_); }

void DevServer::Restart() {
  // The old process is destroyed before the new one is made, which frees the port.
  process_.emplace(
      std::vector<std::string>{"node", SourceFolder() / "devserver/server.js", "--port", ToText(port_), "--data",
                               folder_.Path(), "--speed", ToText(speed_), "--seed", ToText(seed_)},
      folder_.PathOf(kLogFile));
  const std::string listening = process_->ReadLine();
  // A line that ends in ":8123" gives 8123.
  port_ = std::stoi(listening.substr(listening.rfind(':') + 1));
}

Json DevServer::Ask(const std::string& method, const std::string& path, const std::string& body) const {
  // HTTP/1.0 has the server close after its answer, which is what ends the reading in Exchange.
  const std::string answer =
      Exchange(port_, Concat(method, ' ', path, " HTTP/1.0\r\nContent-Length: ", body.size(), "\r\n\r\n", body));
  // A refused connection gives an empty answer and so throws here as well.
  if (!answer.starts_with("HTTP/1.1 200")) throw std::runtime_error(Concat(method, ' ', path, " failed: ", answer));
  return Json::Parse(answer.substr(answer.find("\r\n\r\n"))).value_or(Json());
}
