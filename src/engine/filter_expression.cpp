/*
 * Turns the filter text of a cursor into one SQL boolean expression plus the values for its
 * placeholders. The Lexer splits the text into tokens on demand, and the Compiler parses them by
 * recursive descent: or binds loosest, then and, then not and parentheses, then single
 * comparisons. Each comparison adds SQL with "?" marks and appends its values to params_ in the
 * same order the marks appear, so the caller can bind them one after another. compileRelatedFilter
 * builds a subquery on another table and can put a compiled "unless" filter in front of it, whose
 * values then come first.
 */
#include "engine/filter_expression.h"

#include "engine/error.h"
#include "engine/sqlite_util.h"
#include "engine/table_sql.h"

namespace engine {
namespace {

// For Text tokens `text` holds the unquoted value, and for bracketed names it holds the name
// without brackets; End is returned again and again once the input is used up.
struct Token {
    enum Kind { End, Ident, Text, Number, Op, LParen, RParen } kind = End;
    QString text;
};

class Lexer {
  public:
    explicit Lexer(const QString& s) : s_(s) {}

    // Whitespace is skipped first, then the first character alone picks the kind of token; fail()
    // never returns, so no value is needed after it.
    Token next() {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
        if (pos_ >= s_.size())
            return {Token::End, {}};
        const QChar c = s_[pos_];
        if (c == QLatin1Char('('))
            return ++pos_, Token{Token::LParen, QStringLiteral("(")};
        if (c == QLatin1Char(')'))
            return ++pos_, Token{Token::RParen, QStringLiteral(")")};
        if (c == QLatin1Char('\''))
            return text();
        if (c == QLatin1Char('['))
            return bracketed();
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('='))
            return op();
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.'))
            return number();
        if (c.isLetter() || c == QLatin1Char('_'))
            return ident();
        fail(QStringLiteral("unexpected character '%1'").arg(c));
    }

    // The position is reported counting from 1, so an error found at index 4 says "at 5".
    [[noreturn]] void fail(const QString& what) const {
        throw Error(
            Error::Code::BadFilter,
            QStringLiteral("filter '%1': %2 at %3").arg(s_, what, QString::number(pos_ + 1)));
    }

  private:
    // A doubled quote inside a text stands for one quote: 'O''Brien' gives the value O'Brien.
    Token text() {
        QString out;
        ++pos_;
        while (true) {
            if (pos_ >= s_.size())
                fail(QStringLiteral("unterminated text"));
            if (s_[pos_] == QLatin1Char('\'')) {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == QLatin1Char('\'')) {
                    out += QLatin1Char('\'');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return {Token::Text, out};
            }
            out += s_[pos_++];
        }
    }
    // The name runs to the first ']', so it may hold spaces but not a ']' itself: [Nazwa firmy]
    // gives the Ident "Nazwa firmy".
    Token bracketed() {
        const qsizetype end = s_.indexOf(QLatin1Char(']'), pos_);
        if (end < 0)
            fail(QStringLiteral("unterminated field name"));
        Token t{Token::Ident, s_.mid(pos_ + 1, end - pos_ - 1)};
        pos_ = end + 1;
        return t;
    }
    // Two-character operators are tried first, so "<>" is not read as "<" followed by ">".
    Token op() {
        QString o = s_.mid(pos_, 2);
        if (o != QLatin1String("<>") && o != QLatin1String("<=") && o != QLatin1String(">="))
            o = s_.mid(pos_, 1);
        pos_ += o.size();
        return {Token::Op, o};
    }
    // The first character (a digit, '-' or '.') is always taken, then digits and dots; whether the
    // result is a valid number is only checked later, when it is converted for its field.
    Token number() {
        const qsizetype start = pos_++;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('.')))
            ++pos_;
        return {Token::Number, s_.mid(start, pos_ - start)};
    }
    Token ident() {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == QLatin1Char('_')))
            ++pos_;
        return {Token::Ident, s_.mid(start, pos_ - start)};
    }

    // This is a reference to the caller's string, so a Lexer must not outlive the text it reads.
    const QString& s_;
    qsizetype pos_ = 0;
};

class Compiler {
  public:
    // tok_ always holds the current token that has not been consumed yet, so it has to be primed
    // here before any parse function runs.
    Compiler(const QString& expr, const TableDef& def, bool ci) : lex_(expr), def_(def), ci_(ci) {
        advance();
    }

    // All of the input has to be consumed: "A=1 B=2" fails at B instead of silently ignoring the
    // rest.
    CompiledFilter run() {
        CompiledFilter out;
        out.sql = orExpr();
        if (tok_.kind != Token::End)
            lex_.fail(QStringLiteral("unexpected '%1'").arg(tok_.text));
        out.params = params_;
        return out;
    }

  private:
    void advance() { tok_ = lex_.next(); }
    bool isWord(const char* w) const {
        return tok_.kind == Token::Ident &&
               tok_.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }

    // Both loops build to the left, and andExpr sits below orExpr, so "a or b and c" gives (a OR
    // (b AND c)) and "a or b or c" gives ((a OR b) OR c).
    QString orExpr() {
        QString left = andExpr();
        while (isWord("or")) {
            advance();
            left = QStringLiteral("(%1 OR %2)").arg(left, andExpr());
        }
        return left;
    }
    QString andExpr() {
        QString left = unary();
        while (isWord("and")) {
            advance();
            left = QStringLiteral("(%1 AND %2)").arg(left, unary());
        }
        return left;
    }
    // depth_ counts the "not" and "(" levels that are open and goes down again once each inner
    // part is parsed, so only real nesting counts toward kMaxNesting.
    QString unary() {
        const bool negation = isWord("not");
        if (!negation && tok_.kind != Token::LParen)
            return comparison();
        // Every "not" and "(" is one more call deep: an expression nested beyond any the
        // program builds is refused before it exhausts the stack.
        if (++depth_ > kMaxNesting)
            lex_.fail(QStringLiteral("nested too deeply"));
        advance();
        QString inner;
        if (negation) {
            inner = QStringLiteral("(NOT %1)").arg(unary());
        } else {
            inner = orExpr();
            if (tok_.kind != Token::RParen)
                lex_.fail(QStringLiteral("missing ')'"));
            advance();
        }
        --depth_;
        return inner;
    }

    // An unknown field throws NoSuchField, while every other problem here throws BadFilter.
    QString comparison() {
        if (tok_.kind != Token::Ident)
            lex_.fail(QStringLiteral("a field name expected"));
        const int fi = def_.fieldIndex(tok_.text);
        if (fi < 0)
            throw Error(Error::Code::NoSuchField,
                        QStringLiteral("filter names unknown field %1").arg(tok_.text));
        const FieldDef& field = def_.fields[fi];
        advance();
        if (tok_.kind != Token::Op)
            lex_.fail(QStringLiteral("an operator expected"));
        const QString op = tok_.text;
        advance();
        // The literal is copied because advance() overwrites tok_; True and False arrive as Ident
        // tokens.
        const Token literal = tok_;
        if (literal.kind == Token::Text || literal.kind == Token::Number || isWord("true") ||
            isWord("false")) {
            advance();
        } else {
            lex_.fail(QStringLiteral("a value expected"));
        }
        const QString col = quoteIdent(field.name);
        const QString ci = ci_ ? QStringLiteral("1") : QStringLiteral("0");

        // For text fields the literal's text is bound as it is. With = or <> and a '*' in it,
        // rv_match is used, and = checks for 1 while <> checks for 0. Otherwise rv_cmp's result is
        // compared with 0: Nazwa<'M' becomes (rv_cmp(col, ?, ci) < 0).
        if (isTextType(field.type)) {
            const QString value = literal.text;
            params_.append(value);
            if ((op == QLatin1String("=") || op == QLatin1String("<>")) &&
                value.contains(QLatin1Char('*')))
                return QStringLiteral("(rv_match(%1, ?, %2) = %3)")
                    .arg(col, ci,
                         op == QLatin1String("=") ? QStringLiteral("1") : QStringLiteral("0"));
            return QStringLiteral("(rv_cmp(%1, ?, %2) %3 0)").arg(col, ci, op);
        }

        // True and False become 1 and 0. A conversion error is thrown again as BadFilter, so the
        // message also carries the position.
        Cell value;
        try {
            if (literal.kind == Token::Ident)
                value = cellFromInteger(
                    field, literal.text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
            else
                value = cellFromString(field, literal.text);
        } catch (const Error&) {
            lex_.fail(QStringLiteral("'%1' does not suit field %2").arg(literal.text, field.name));
        }
        // coalesce makes a NULL column compare as the type's empty value. Two values are bound,
        // first the empty one and then the literal, matching the order of the two "?".
        const Cell empty = emptyCell(field.type);
        params_.append(empty);
        params_.append(value);
        return QStringLiteral("(coalesce(%1, ?) %2 ?)").arg(col, op);
    }

    static constexpr int kMaxNesting = 200;

    Lexer lex_;
    const TableDef& def_;
    bool ci_;
    Token tok_;
    QList<Cell> params_;
    int depth_ = 0;
};

}  // namespace

CompiledFilter compileFilter(const QString& expression, const TableDef& def, bool caseInsensitive) {
    return Compiler(expression, def, caseInsensitive).run();
}

CompiledFilter compileRelatedFilter(const RelatedFilter& r, const TableDef& def,
                                    const TableDef& relatedDef, bool caseInsensitive) {
    // r.op is put into the SQL word for word, so only these six comparison operators are let
    // through.
    static const QStringList kOperators{QStringLiteral("="),  QStringLiteral("<>"),
                                        QStringLiteral("<"),  QStringLiteral(">"),
                                        QStringLiteral("<="), QStringLiteral(">=")};
    if (!kOperators.contains(r.op))
        throw Error(Error::Code::BadFilter, QStringLiteral("no comparison '%1'").arg(r.op));
    const auto fieldOf = [](const TableDef& d, const QString& name) -> const FieldDef& {
        const int i = d.fieldIndex(name);
        if (i < 0)
            throw Error(Error::Code::NoSuchField,
                        QStringLiteral("%1 has no field %2").arg(d.name, name));
        return d.fields[i];
    };
    CompiledFilter out;
    QStringList where;
    // A key given as a constant is bound as a value. A key given as a field is tied to the
    // filtered record's column, named together with its table.
    for (const RelatedFilter::Key& k : r.keys) {
        const FieldDef& related = fieldOf(relatedDef, k.relatedField);
        if (k.field.isEmpty()) {
            where << quoteIdent(related.name) + QStringLiteral(" = ?");
            out.params.append(cellFrom(related, k.constant));
        } else {
            // The record filtered is named by its table: inside the subquery a bare name would
            // be the related table's.
            where << quoteIdent(related.name) + QStringLiteral(" = ") + quoteIdent(def.name) +
                         QLatin1Char('.') + quoteIdent(fieldOf(def, k.field).name);
        }
    }
    // The first matching record by kRowIdColumn supplies the value, and whenMissing stands in when
    // no record matches or the value is NULL. The values go in key constants first, then
    // whenMissing, then value, which is the same order the marks appear in the SQL.
    const FieldDef& compared = fieldOf(relatedDef, r.relatedField);
    QString sql =
        QStringLiteral("(coalesce((SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 1), ?) %5 ?)")
            .arg(quoteIdent(compared.name), quoteIdent(relatedDef.name),
                 where.isEmpty() ? QString()
                                 : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
                 QLatin1String(kRowIdColumn), r.op);
    out.params.append(cellFrom(compared, r.whenMissing));
    out.params.append(cellFrom(compared, r.value));
    // An unless that is blank or only spaces is ignored. Otherwise its SQL comes first in the OR,
    // so its values are put in front of the others.
    if (!r.unless.trimmed().isEmpty()) {
        const CompiledFilter unless = compileFilter(r.unless, def, caseInsensitive);
        sql = QStringLiteral("(%1 OR %2)").arg(unless.sql, sql);
        out.params = unless.params + out.params;
    }
    out.sql = sql;
    return out;
}

}  // namespace engine
