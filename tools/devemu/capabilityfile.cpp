/*
 * Reads a capability file into a flat list of start tags, with their attributes and nesting depth,
 * and answers lookups on it. Loading takes in the whole text and hands it to the parser, which
 * keeps the attributes of the root apart from the other elements. Text between tags is skipped,
 * and end tags do no more than lower the depth. The number and boolean getters build on the text
 * getter, and an empty optional stands for a missing or unconvertible value.
 */
#include "capabilityfile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace devemu {

namespace {

// One pass from left to right, and replaced text is not looked at again, so &amp;lt; gives &lt;
// and not a less-than sign. An entity that is not in the table, such as a numeric one, is copied
// as it stands.
std::string unescape(const std::string &s)
{
    static const std::pair<const char *, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        if (s[i] == '&') {
            for (const auto &e : kEntities) {
                const std::string name = e.first;
                if (s.compare(i, name.size(), name) == 0) {
                    out += e.second;
                    i += name.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += s[i++];
    }
    return out;
}

bool isNameChar(char c)
{
    // isalnum is undefined for negative values, which a plain char above 0x7F can have, hence the
    // cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':';
}

} // namespace

std::optional<CapabilityFile> CapabilityFile::load(const std::string &path, std::string *error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    auto file = parse(text.str(), &why);
    if (!file && error)
        *error = path + ": " + why;
    return file;
}

std::optional<CapabilityFile> CapabilityFile::parse(const std::string &text, std::string *error)
{
    CapabilityFile file;
    // The root raises this to 1, so its children are stored with depth 1 and theirs with 2.
    int depth = 0;
    bool rootSeen = false;
    auto fail = [&](const std::string &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    for (std::size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i)) {
        // Tested before the general <! case, because a comment may contain > or whole tags that
        // must not end it or count as elements.
        if (text.compare(i, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", i);
            if (end == std::string::npos)
                return fail("unterminated comment");
            i = end + 3;
            continue;
        }
        if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
            i = text.find('>', i);
            if (i == std::string::npos)
                return fail("unterminated declaration");
            continue;
        }
        if (text.compare(i, 2, "</") == 0) {
            --depth;
            i = text.find('>', i);
            if (i == std::string::npos)
                return fail("unterminated end tag");
            continue;
        }
        std::size_t p = i + 1;
        Element element;
        while (p < text.size() && isNameChar(text[p]))
            element.name += text[p++];
        if (element.name.empty())
            return fail("a tag without a name");
        bool selfClosing = false;
        for (;;) {
            while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
                ++p;
            if (p >= text.size())
                return fail("unterminated tag " + element.name);
            if (text[p] == '/' && p + 1 < text.size() && text[p + 1] == '>') {
                selfClosing = true;
                p += 2;
                break;
            }
            if (text[p] == '>') {
                ++p;
                break;
            }
            std::string key;
            while (p < text.size() && isNameChar(text[p]))
                key += text[p++];
            while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
                ++p;
            if (key.empty() || p + 1 >= text.size() || text[p] != '=')
                return fail("a malformed attribute in " + element.name);
            ++p;
            while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
                ++p;
            const char quote = p < text.size() ? text[p] : '\0';
            if (quote != '"' && quote != '\'')
                return fail("an unquoted attribute " + key + " in " + element.name);
            // The value runs to the next quote of the same kind, so it may hold the other kind, a
            // > or a slash.
            const std::size_t end = text.find(quote, p + 1);
            if (end == std::string::npos)
                return fail("an unterminated attribute " + key + " in " + element.name);
            // A key given twice keeps its last value.
            element.attributes[key] = unescape(text.substr(p + 1, end - p - 1));
            p = end + 1;
        }
        // The first tag has to be the root. It goes to m_root and not to m_elements, so group()
        // and inputs() do not find it.
        if (!rootSeen) {
            if (element.name != "DeviceCapability")
                return fail("the root element is " + element.name + ", not DeviceCapability");
            rootSeen = true;
            file.m_root = element.attributes;
        } else {
            element.depth = depth;
            file.m_elements.push_back(std::move(element));
        }
        if (!selfClosing)
            ++depth;
        i = p;
    }
    if (!rootSeen)
        return fail("no DeviceCapability element");
    return file;
}

const CapabilityFile::Attributes *CapabilityFile::group(const std::string &name) const
{
    const Element *best = nullptr;
    // The strict comparison keeps the earlier of two elements at equal depth: of depths 3, 2, 2
    // the second is chosen.
    for (const Element &e : m_elements)
        if (e.name == name && (!best || e.depth < best->depth))
            best = &e;
    return best ? &best->attributes : nullptr;
}

// The pointers lead into m_elements and hold as long as this object lives unchanged; the same goes
// for what group() returns.
std::vector<const CapabilityFile::Element *> CapabilityFile::inputs() const
{
    std::vector<const Element *> out;
    for (const Element &e : m_elements)
        if (e.attributes.count("InputType"))
            out.push_back(&e);
    return out;
}

std::optional<std::string> CapabilityFile::text(const std::string &group, const std::string &key) const
{
    const Attributes *a = group.empty() ? &m_root : this->group(group);
    if (!a)
        return std::nullopt;
    const auto it = a->find(key);
    if (it == a->end())
        return std::nullopt;
    return it->second;
}

// Base 0 takes the notation from the text: 10 is ten, 0x10 sixteen and 010 eight. errno is cleared
// first because strtol sets it on overflow but does not reset it, and a rest such as the px of
// 12px makes the text no number.
std::optional<long> CapabilityFile::toNumber(const std::string &text)
{
    if (text.empty())
        return std::nullopt;
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 0);
    if (errno != 0 || *end != '\0')
        return std::nullopt;
    return v;
}

std::optional<long> CapabilityFile::number(const std::string &group, const std::string &key) const
{
    const auto t = text(group, key);
    return t ? toNumber(*t) : std::nullopt;
}

std::optional<bool> CapabilityFile::flag(const std::string &group, const std::string &key) const
{
    const auto t = text(group, key);
    if (!t)
        return std::nullopt;
    if (*t == "true" || *t == "1")
        return true;
    if (*t == "false" || *t == "0")
        return false;
    return std::nullopt;
}

} // namespace devemu
