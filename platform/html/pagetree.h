// The page cleaner's own tree: what libxml2 parsed, kept to the elements and
// attributes of Qt's rich text with every value checked, and put into the
// structures Qt and libxml2 both keep as written (cells in rows, rows in
// tables, list items in lists, no element whose start would close its
// parent in libxml2's reading, no paragraph that Qt would move out of a
// paragraph).
// Plain C++, no Qt.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>


namespace sedrano::page {

struct TNode;

// The children of a node. Each node is a heap block of its own: a page of
// many siblings grows no large array of nodes (fresh pages of memory cost
// more than the small blocks the allocator hands out again).
class TNodeList {
  public:
    template <typename T, typename It>
    class TIterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TNode;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;
        TIterator() = default;
        explicit TIterator(It it) : At(it) {}
        T& operator*() const { return **At; }
        T* operator->() const { return At->get(); }
        TIterator& operator++() {
            ++At;
            return *this;
        }
        TIterator operator++(int) { return TIterator(At++); }
        TIterator operator+(difference_type n) const { return TIterator(At + n); }
        difference_type operator-(const TIterator& o) const { return At - o.At; }
        bool operator==(const TIterator& o) const { return At == o.At; }
        bool operator!=(const TIterator& o) const { return At != o.At; }

      private:
        It At{};
    };
    using iterator = TIterator<TNode, std::vector<std::unique_ptr<TNode>>::iterator>;
    using const_iterator =
        TIterator<const TNode, std::vector<std::unique_ptr<TNode>>::const_iterator>;

    TNodeList();
    TNodeList(TNodeList&&) noexcept;
    TNodeList& operator=(TNodeList&&) noexcept;
    ~TNodeList();

    iterator begin() { return iterator(Items.begin()); }
    iterator end() { return iterator(Items.end()); }
    const_iterator begin() const { return const_iterator(Items.begin()); }
    const_iterator end() const { return const_iterator(Items.end()); }
    std::size_t size() const { return Items.size(); }
    bool empty() const { return Items.empty(); }
    TNode& operator[](std::size_t i) { return *Items[i]; }
    const TNode& operator[](std::size_t i) const { return *Items[i]; }
    TNode& back() { return *Items.back(); }
    const TNode& back() const { return *Items.back(); }
    void reserve(std::size_t n) { Items.reserve(n); }
    void push_back(TNode&& node);
    void push_back(std::unique_ptr<TNode> node) { Items.push_back(std::move(node)); }
    // Drops the children from index `from` on.
    void EraseFrom(std::size_t from);
    template <typename F>
    void RemoveIf(F&& f) {
        std::erase_if(Items, [&](const std::unique_ptr<TNode>& n) { return f(*n); });
    }
    // Hands the children over, leaving the list empty.
    std::vector<std::unique_ptr<TNode>> Take() { return std::move(Items); }

  private:
    std::vector<std::unique_ptr<TNode>> Items;
};

struct TNode {
    std::string Tag;  // lower-case; empty for text
    std::string Text;  // text nodes: cleaned UTF-8
    std::vector<std::pair<std::string, std::string>> Attributes;  // checked
    TNodeList Children;

    bool IsText() const { return Tag.empty(); }
    const std::string* Attribute(std::string_view name) const;
};

inline TNodeList::TNodeList() = default;
inline TNodeList::TNodeList(TNodeList&&) noexcept = default;
inline TNodeList& TNodeList::operator=(TNodeList&&) noexcept = default;
inline TNodeList::~TNodeList() = default;
inline void TNodeList::push_back(TNode&& node) {
    Items.push_back(std::make_unique<TNode>(std::move(node)));
}
inline void TNodeList::EraseFrom(std::size_t from) {
    if (from < Items.size()) Items.resize(from);
}

// What the parse left besides the body.
struct TParsedPage {
    TNode Body;                       // tag "body", with its checked attributes
    std::string Title;  // the head's title, cleaned
    // Style element texts and the hrefs of linked sheets, in document order.
    struct TSheetSource {
        bool Linked = false;
        std::string Text;  // the sheet's text, or the href of a linked sheet
    };
    std::vector<TSheetSource> Sheets;
    // Set when the parse tree was deeper than kMaxDepth: everything from the
    // first element past it on was left out.
    bool DepthCut = false;
};

// Parses `html` (valid UTF-8, attributes bounded) with libxml2 and converts
// the tree.
TParsedPage ParsePage(std::string_view html);

// Puts the body's children into the canonical structures (see above).
void FixStructure(TNode& body);

// Removes what Qt would not build: tables without a cell, rows without
// cells, empty sections.
void DropEmptyTables(TNode& node);

// Whether the cleaner keeps an element of this name (Qt's rich text).
bool IsKept(std::string_view tag);

// Whether libxml2 closes an open `parent` when a `child` element starts
// (its table of start tags that end the element before them).
bool Closes(std::string_view parent, std::string_view child);

// Whether Qt lays the element out as a block (its own paragraph).
bool IsBlock(std::string_view tag);

}  // namespace sedrano::page
