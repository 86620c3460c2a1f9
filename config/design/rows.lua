-- Builds the rows of a design table from a list of column names and one line of values per row.
local rows = {}

-- Copies every field of `fields` into `row` and returns the row.
function rows.extend(row, fields)
    for column, value in pairs(fields) do
        row[column] = value
    end
    return row
end

-- `shared` holds the columns that are the same in every row, or is a function of the row and its
-- position that returns further columns.
function rows.of(columns, lines, shared)
    local list = {}
    for position, line in ipairs(lines) do
        local row = {}
        for index, column in ipairs(columns) do
            row[column] = line[index]
        end
        local further = type(shared) == "function" and shared(row, position) or shared
        list[position] = rows.extend(row, further or {})
    end
    return list
end

-- The list of `make(n)` for every n from `first` to `last`.
function rows.range(first, last, make)
    local list = {}
    for n = first, last do
        list[#list + 1] = make(n)
    end
    return list
end

-- Appends the row with its position as `Id`, and returns it.
function rows.append(list, row)
    row.Id = #list + 1
    list[row.Id] = row
    return row
end

return rows
