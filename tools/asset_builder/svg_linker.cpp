/*
 * Merges an SVG drawing and everything it refers to in other files into one document. Linker
 * parses the drawing after its replacements, then walks its elements and rewrites each href and
 * url(). A reference to another file opens that file once, copies the wanted element into a <defs>
 * of the drawing and relinks the copy in turn, so chains of files are followed to their end. Ids
 * from other files get a prefix per file, so equal ids do not clash.
 */
#include "asset_builder/svg_linker.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace asset_builder {
namespace {

const xmlChar* xml(const char* text) {
  return reinterpret_cast<const xmlChar*>(text);
}

/// Takes over a string that libxml allocated.
std::string take(xmlChar* text) {
  std::string result = text ? reinterpret_cast<const char*>(text) : "";
  xmlFree(text);
  return result;
}

std::string attribute(const xmlNode* node, const char* name) {
  return take(xmlGetProp(node, xml(name)));
}

void set_attribute(xmlNode* node, const char* name, const std::string& value) {
  xmlSetProp(node, xml(name), xml(value.c_str()));
}

bool is_named(const auto* node, const char* name) {
  return xmlStrEqual(node->name, xml(name));
}

// Visits a node before its children, and looks up each next sibling only after the visit.
void for_each_element(xmlNode* node, const auto& visit) {
  visit(node);
  for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
    for_each_element(child, visit);
  }
}

struct Document {
  std::string source;
  /// Goes before this document's ids once they are in the linked one, to keep them apart.
  std::string prefix;
  // The initialiser supplies the deleter, which keeps Document default-constructible, as
  // others_[source] requires.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> tree{nullptr, xmlFreeDoc};
  // Points into `tree`, under the ids as the file has them, without the prefix.
  std::map<std::string, xmlNode*> elements;
  std::vector<xmlNode*> style_sheets;

  xmlNode* root() const { return xmlDocGetRootElement(tree.get()); }

  std::pair<double, double> size() const {
    std::string box = attribute(root(), "viewBox");
    // The viewBox may separate its numbers by commas or spaces: "0,0,24,32" gives 24 by 32. A
    // missing one leaves the zeros, which throw.
    std::ranges::replace(box, ',', ' ');
    double left = 0, top = 0, width = 0, height = 0;
    std::istringstream(box) >> left >> top >> width >> height;
    if (width <= 0 || height <= 0) throw std::runtime_error(source + " has no viewBox");
    return {width, height};
  }
};

Document parse(const std::string& source, const std::string& text, const std::string& prefix) {
  static std::once_flag ready;
  // libxml's global state must be set up once before several threads parse.
  std::call_once(ready, xmlInitParser);

  Document document{.source = source, .prefix = prefix};
  document.tree.reset(xmlReadMemory(text.data(), std::ssize(text), nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!document.tree) {
    const xmlError* error = xmlGetLastError();
    if (!error) throw std::runtime_error(source + " is empty");
    const std::string_view message = error->message;
    throw std::runtime_error(fmt::format("line {} of {}: {}", error->line, source,
                                         message.substr(0, message.find('\n'))));
  }
  for_each_element(document.root(), [&](xmlNode* node) {
    // emplace keeps the first element where an id occurs twice.
    if (const auto id = attribute(node, "id"); !id.empty()) document.elements.emplace(id, node);
    if (is_named(node, "style")) document.style_sheets.push_back(node);
  });
  return document;
}

class Linker {
 public:
  Linker(Workshop& workshop, const std::string& source, const Replacements& replacements)
      : workshop_(workshop) {
    const std::string text = workshop.read(source);
    drawing_ = parse(source, replace_all(text, replacements), "");
    for (const auto& replacement : replacements) {
      // Tested against the text before any replacement. What the drawing lacks is kept for
      // borrowed elements, where it applies within single attribute values and style texts.
      if (text.find(replacement.first) == text.npos) passed_on_.push_back(replacement);
    }
  }

  LinkedSvg link() {
    xmlNode* root = drawing_.root();
    // Listed before anything is borrowed: borrow() relinks its copies against their own file, and
    // they must not be relinked again as the drawing's.
    std::vector<xmlNode*> own;
    for_each_element(root, [&](xmlNode* node) { own.push_back(node); });

    // First in the document, so that the drawing's own style sheet overrides the borrowed ones.
    borrowed_ = xmlNewDocNode(drawing_.tree.get(), root->ns, xml("defs"), nullptr);
    root->children ? xmlAddPrevSibling(root->children, borrowed_) : xmlAddChild(root, borrowed_);
    for (xmlNode* node : own) relink(node, drawing_);

    const auto [width, height] = drawing_.size();
    // Whatever size the root stated gives way to that of its viewBox.
    set_attribute(root, "width", fmt::format("{}", width));
    set_attribute(root, "height", fmt::format("{}", height));
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(drawing_.tree.get(), &text, &length);
    return {take(text), width, height};
  }

 private:
  /// Points the references of one element, which comes from `home`, into the linked document.
  void relink(xmlNode* node, const Document& home) {
    const auto value_of = [&](xmlNode* holder) {
      const std::string value = take(xmlNodeGetContent(holder));
      return &home == &drawing_ ? value : replace_all(value, passed_on_);
    };
    if (is_named(node, "style")) {
      const std::string sheet = relink_urls(value_of(node), home);
      // Emptied first and then added to, because xmlNodeSetContent would read "&" as the start of
      // an entity, while xmlNodeAddContent takes raw text.
      xmlNodeSetContent(node, nullptr);
      xmlNodeAddContent(node, xml(sheet.c_str()));
    }
    for (xmlAttr* property = node->properties; property; property = property->next) {
      std::string value = value_of(reinterpret_cast<xmlNode*>(property));
      if (is_named(property, "id")) {
        // Read afresh from the node, so that passed-on replacements never alter an id; resolve()
        // builds its references from the unreplaced ids too.
        value = home.prefix + attribute(node, "id");
      } else if (is_named(property, "href")) {
        value = relink_href(node, value, home);
      } else {
        value = relink_urls(value, home);
      }
      // Overwrites the attribute in place, so the loop can go on from `property`.
      xmlSetNsProp(node, property->ns, property->name, xml(value.c_str()));
    }
  }

  std::string relink_href(xmlNode* node, const std::string& href, const Document& home) {
    if (href.starts_with("data:")) return href;
    if (href.find('#') != href.npos) return resolve(href, home);

    // A whole drawing becomes a symbol: as an <image> it would be scaled as pixels.
    const Document& other = open(beside(home.source, href));
    const auto [width, height] = other.size();
    xmlNodeSetName(node, xml("use"));
    // A <use> without a size would not take the other drawing's, so it is filled in; a stated size
    // stays.
    if (attribute(node, "width").empty()) set_attribute(node, "width", fmt::format("{}", width));
    if (attribute(node, "height").empty()) set_attribute(node, "height", fmt::format("{}", height));
    // The prefix alone, such as "linked0-", is the symbol's id. Recording it before borrowing ends
    // the recursion when drawings refer to each other.
    if (copied_.insert(other.prefix).second) {
      xmlNode* symbol = borrow(other.root(), other);
      xmlNodeSetName(symbol, xml("symbol"));
      set_attribute(symbol, "id", other.prefix);
    }
    return "#" + other.prefix;
  }

  std::string relink_urls(std::string text, const Document& home) {
    // Keeps the quotes: url("shapes.svg#leaf") may become url("#linked0-leaf"). An unclosed url(
    // throws.
    for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
      const auto start = text.find_first_not_of(" '\"", at + 4);
      const auto end = text.find_first_of(" '\")", start);
      if (end == text.npos) throw std::runtime_error("an url( is left open in " + home.source);
      text.replace(start, end - start, resolve(text.substr(start, end - start), home));
    }
    return text;
  }

  /// Turns "file#id" or "#id" into a reference within the linked document.
  std::string resolve(const std::string& reference, const Document& home) {
    // In "shapes.svg#leaf" the mark is 10, which splits file and id. Without a "#" the id is
    // empty, and as parse() stores no empty ids, the lookup fails and throws.
    const auto mark = std::min(reference.find('#'), reference.size());
    const Document& owner = mark == 0 ? home : open(beside(home.source, reference.substr(0, mark)));
    const auto found = owner.elements.find(reference.substr(std::min(mark + 1, reference.size())));
    if (found == owner.elements.end()) {
      throw std::runtime_error(fmt::format("\"{}\" in {} leads nowhere", reference, home.source));
    }
    const std::string id = owner.prefix + found->first;
    // Elements of the drawing are already in place. Others are copied once, and are noted before
    // borrow() runs, so that a cycle of references ends.
    if (&owner != &drawing_ && copied_.insert(id).second) borrow(found->second, owner);
    return "#" + id;
  }

  const Document& open(const std::string& source) {
    if (const auto found = others_.find(source); found != others_.end()) return found->second;
    const std::string prefix = fmt::format("linked{}-", others_.size());
    // Stored before its style sheets are borrowed, as these may refer back to the same file. Map
    // entries do not move, so references to a Document survive further calls of open().
    const Document& document = others_[source] = parse(source, workshop_.read(source), prefix);
    // Style sheets apply without being referred to, so they come along as soon as a file is
    // opened.
    for (xmlNode* sheet : document.style_sheets) borrow(sheet, document);
    return document;
  }

  xmlNode* borrow(xmlNode* original, const Document& home) {
    // The copy belongs to the drawing's tree, and the original stays untouched for later lookups.
    xmlNode* copy = xmlAddChild(borrowed_, xmlDocCopyNode(original, drawing_.tree.get(), 1));
    for_each_element(copy, [&](xmlNode* node) { relink(node, home); });
    return copy;
  }

  Workshop& workshop_;
  Document drawing_;
  Replacements passed_on_;
  std::map<std::string, Document> others_;
  std::set<std::string> copied_;
  xmlNode* borrowed_ = nullptr;
};

}  // namespace

LinkedSvg link_svg(Workshop& workshop, const std::string& source,
                   const Replacements& replacements) {
  return Linker(workshop, source, replacements).link();
}

}  // namespace asset_builder
