return function(x, y)
    return { x = x, y = y }
end
