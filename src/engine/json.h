#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A small streaming JSON writer. Numbers use the shortest text that reads back exactly, so two
// runs that hold the same state write the same bytes.
class Json {
public:
    Json& begin_object();
    Json& end_object();
    Json& begin_array();
    Json& end_array();
    Json& key(std::string_view name);
    Json& value(double v);
    Json& value(int v) { return value(static_cast<double>(v)); }
    Json& value(bool v);
    Json& value(std::string_view v);
    Json& value(const char* v) { return value(std::string_view(v)); }
    Json& null();
    // A value that is already JSON text.
    Json& raw(std::string_view json);
    template <class T>
    Json& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    const std::string& str() const { return out_; }
    void clear();

private:
    void separate();
    void quote(std::string_view s);
    std::string out_;
    std::vector<bool> first_;  // per open container: nothing written in it yet
    bool after_key_ = false;
};

}  // namespace engine
