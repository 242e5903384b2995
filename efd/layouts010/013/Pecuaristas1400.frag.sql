         not in ('A', 'C')
