#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Fault.h"
#include "bake/models/Maths.h"

namespace nv::bake::models {

// One line of a model's description: "keyword [label] name=value ...". It remembers which values were
// asked for, so that a misspelt name is reported instead of ignored.
class Statement {
public:
    static Statement Parse(std::string_view line, const Place& place);

    const std::string& Keyword() const { return m_keyword; }
    const std::string& Label() const { return m_label; }
    bool Has(std::string_view name) const { return m_values.contains(name); }

    // Without a fallback the value is required. Lists are separated by commas; colours are "#rrggbb".
    const std::string& Text(std::string_view name) const;
    std::vector<std::string> Words(std::string_view name) const;
    float Number(std::string_view name) const { return Tuple(name, 1).front(); }
    float Number(std::string_view name, float fallback) const { return Has(name) ? Number(name) : fallback; }
    int Count(std::string_view name, int fallback) const;
    std::vector<float> Numbers(std::string_view name) const;
    Vec2 Pair(std::string_view name) const;
    Vec2 Pair(std::string_view name, Vec2 fallback) const { return Has(name) ? Pair(name) : fallback; }
    Vec3 Triple(std::string_view name) const;
    Vec3 Triple(std::string_view name, Vec3 fallback) const { return Has(name) ? Triple(name) : fallback; }
    std::vector<Vec2> Pairs(std::string_view name) const;
    std::vector<Vec3> Triples(std::string_view name) const;
    Rgb Color(std::string_view name) const;
    Rgb Color(std::string_view name, Rgb fallback) const { return Has(name) ? Color(name) : fallback; }

    // At its line, then the blocks that used it; or where one of its values was written, then what used that.
    [[noreturn]] void Fail(std::string_view cause) const;
    [[noreturn]] void FailAt(std::string_view name, std::string_view cause) const;

private:
    friend class Description;

    // Where it was written, then each block that took it on from there, nearest first: what used it.
    struct Value {
        std::string text;
        Place place;
        std::vector<Place> usedBy{};
        mutable bool read = false;
    };

    [[noreturn]] void Reject(std::string_view name, std::string_view expected) const;
    std::vector<float> Tuple(std::string_view name, size_t size) const;

    std::string m_keyword;
    std::string m_label;
    std::map<std::string, Value, std::less<>> m_values;
    Place m_place;
    std::vector<Place> m_usedBy;
    mutable bool m_read = false;
};

// A block of a .model file: the heading "kind name [like other]" and the indented statements below it.
// docs/models.md lists the kinds and their statements.
class Description {
public:
    static std::vector<Description> Parse(std::string_view text, const Path& file);

    // Every block of the files but the plans, each completed from the block that it is like.
    static std::vector<Description> Resolve(const std::vector<Description>& blocks);

    const std::string& Kind() const { return m_kind; }
    const std::string& Name() const { return m_name; }
    const Place& Where() const { return m_place; }

    // All statements of a keyword, in order; the first of them or null; the first of them or a Fault.
    std::vector<const Statement*> All(std::string_view keyword) const;
    const Statement* Find(std::string_view keyword) const;
    const Statement& Get(std::string_view keyword) const;

    // In order, the statements whose keyword passes the test.
    std::vector<const Statement*> Select(bool (*test)(std::string_view keyword)) const;

    // Fails at the first statement or value that nobody has asked for.
    void CheckAllRead() const;

    // A text that differs whenever the description does.
    std::string Recipe() const;

private:
    void InheritFrom(const Description& base);
    void ApplyPalette();

    std::string m_kind;
    std::string m_name;
    std::string m_like;
    Place m_place;
    std::vector<Statement> m_statements;
};

}  // namespace nv::bake::models
