#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace nv {

// A server that says what the test tells it to, and remembers what it was asked. A topic is a path, or on
// "/game" the request's code. A topic without a script is refused.
class ScriptedServer {
public:
    enum class Manner { Answering, Refusing, Silent, CutOff, Garbage };

    ScriptedServer();
    ~ScriptedServer();

    std::string Address() const;

    void Say(const std::string& topic, std::string reply);
    // Answers the topic with this status and text while answering, over what it was told to say.
    void Refuse(const std::string& topic, int status, std::string text);
    // For every topic. Leaving Silent answers those who have been waiting.
    void SetManner(Manner manner);

    std::vector<std::string> Heard(const std::string& topic);

private:
    Manner CurrentManner();

    std::unique_ptr<httplib::Server> m_http;
    std::thread m_listener;
    int m_port = 0;

    std::mutex m_mutex;
    Manner m_manner = Manner::Answering;
    std::map<std::string, std::string> m_replies;
    std::map<std::string, std::pair<int, std::string>> m_refusals;
    std::map<std::string, std::vector<std::string>> m_heard;
};

}  // namespace nv
